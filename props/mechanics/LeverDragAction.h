#pragma once
// Speeds a particle effect up with a handle: 1x at the handle's start, 5x at its end.
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Props {

class ClampedDraggableObject;

class LeverDragAction : public engine::Component {
  ENGINE_COMPONENT(LeverDragAction)
 public:
  engine::Ref<ClampedDraggableObject> clampedDraggableObject;
  engine::Ref<engine::ParticleSystem> vfxParticle;

  void OnValue(float v);
  void Start() override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  int listener_ = 0;
};

}  // namespace Game::Props