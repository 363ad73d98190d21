#pragma once
// A thumbnail in the expression palette's row: shows one expression, snaps
// back into the row with a punch when pulled, and makes the draggable copy.
#include "characters/AnimationInfo.h"
#include "core/IEntity.h"
#include "engine/tween/Sequence.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Characters {

class AnimationContent;

class AnimationDisplayThumbnail : public Core::IEntity {
  ENGINE_COMPONENT(AnimationDisplayThumbnail)
 public:
  engine::Ref<engine::SpriteRenderer> displayRenderer;
  AnimationInfo info;
  AnimationContent* animationContent = nullptr;
  // Its place in the row.
  engine::Vector3 LocalStartPos;

  void Init() override;
  // Shown only while the open strip shows it whole, left of the end cap's
  // buttons (the reset entry always, once open).
  void IEUpdate() override;
  // Back to its place; with a punch of `direction` and, with rotate, a turn.
  void SnapBackToContent(engine::Vector2 direction, bool rotate);
  // The draggable copy (the palette's template), at `worldPosition` under `parent`.
  virtual Core::IObject* GetNewInstance(engine::Transform* parent, engine::Vector3 worldPosition);
  void SerializeFields(engine::Fields& f) override;

 private:
  float HalfWidth();
  engine::SequencePtr animateSequence;
};

}  // namespace Game::Characters