#pragma once
// A sticker of the object creator: pulled out of the item list (or thrown on
// the design by a tap), held by the finger and dropped. Dropped on a design
// (kind CREATOROBJECT) it becomes part of it and is drawn only inside the
// part's mask; dropped anywhere else it goes. It never outlives the creator:
// what remains of it is its trace in the saved images (and, for a hat, its
// line in the record).
#include <memory>
#include <string>

#include "core/IObject.h"
#include "creators/character/CustomizableAsset.h"
#include "engine/routine/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Creators {

class DraggableCreatorItem : public Core::IObject {
  ENGINE_COMPONENT(DraggableCreatorItem)
 public:
  // --- authored ---
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // --- state ---
  std::string spriteGuid;

  void Init() override;
  // A texture item (sticker) gives the sprite and the colliders; any other
  // asset leaves the template's.
  void SetData(const std::shared_ptr<CustomizableAsset>& asset);
  void OnSelected() override;
  IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  void OnReleased() override;
  void SetSortingOrder(int order);
  // Shrinks to nothing in 0.2 s, untouchable, and is gone.
  engine::Routine StickerScaleLerp();
  bool IsShrinking() const { return shrinking_; }
  void SerializeFields(engine::Fields& f) override;

 private:
  bool shrinking_ = false;
};

}  // namespace Game::inline Creators
