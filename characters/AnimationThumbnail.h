#pragma once
// The copy of an expression pulled out of the expression palette: dragged
// over a character's head it gives the face the expression; let go, it
// shrinks away.
#include "characters/AnimationInfo.h"
#include "objects/IOSimple.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Characters {

class AnimationThumbnail : public IOSimple {
  ENGINE_COMPONENT(AnimationThumbnail)
 public:
  engine::Ref<engine::SpriteRenderer> icon;
  AnimationInfo animationData;

  void SetData(const AnimationInfo& info);
  void Init() override;
  // Over an adult: strictly inside its head collider.
  bool IsOverlapAABB(Core::IEntity* other) override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  // Shrinks and goes; nothing takes it.
  void OnReleased() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters