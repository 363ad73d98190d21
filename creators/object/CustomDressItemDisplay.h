#pragma once
// Shows a designed outfit on a room stand as a flat dress form: eleven part
// renderers take the outfit's sleeve, shirt, lower body, drape and leg
// pictures while the outfit itself stays on the stand unseen. Empty, the
// stand shows its plus icon and the form's own sprites.
#include <array>
#include <memory>

#include "creators/object/IDisplayItem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters { class BodyWear; }

namespace Game::inline Creators {

class CustomDressItemDisplay : public engine::Component, public IDisplayItem {
  ENGINE_COMPONENT(CustomDressItemDisplay)
 public:
  static constexpr int kPartCount = 11;
  // --- authored ---
  engine::Ref<engine::SpriteRenderer> plusIcon;
  engine::Ref<engine::SpriteRenderer> lUHandRenderer, lLHandRenderer, rUHandRenderer, rLHandRenderer;
  engine::Ref<engine::SpriteRenderer> shirtRenderer, lowerBodyRenderer, drapeRenderer;
  engine::Ref<engine::SpriteRenderer> rULegRenderer, rLLegRenderer, lULegRenderer, lLLegRenderer;

  void Init() override;
  void SetItemOnDisplay(Core::IObject* item) override;
  void ResetDisplayItem() override;
  void SerializeFields(engine::Fields& f) override;

  // The part renderers in a fixed order (unset ones are null).
  std::array<engine::SpriteRenderer*, kPartCount> PartRenderers() const;

 private:
  bool initialised_ = false;
  std::array<std::shared_ptr<engine::Sprite>, kPartCount> defaults_;
  // The outfit shown, whose own picture is hidden while it is.
  engine::Ref<Characters::BodyWear> shown_;
};

}  // namespace Game::inline Creators
