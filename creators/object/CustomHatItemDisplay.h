#pragma once
// Shows a designed hat on a room stand the way a milliner does: on a head
// form, the hat sitting on its crown (at `seat`), where it can be picked up.
// Empty, the stand shows the bare form and its plus icon.
#include "creators/object/IDisplayItem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game::inline Characters { class HeadWear; }

namespace Game::inline Creators {

class CustomHatItemDisplay : public engine::Component, public IDisplayItem {
  ENGINE_COMPONENT(CustomHatItemDisplay)
 public:
  // --- authored ---
  engine::Ref<engine::SpriteRenderer> plusIcon;
  engine::Ref<engine::SpriteRenderer> headForm;
  engine::Ref<engine::Transform> seat;

  void Init() override {}
  // A hat only; anything else is not shown.
  void SetItemOnDisplay(Core::IObject* item) override;
  void ResetDisplayItem() override;
  void SerializeFields(engine::Fields& f) override;

  Characters::HeadWear* Shown() const { return shown_.get(); }

 private:
  engine::Ref<Characters::HeadWear> shown_;
};

}  // namespace Game::inline Creators
