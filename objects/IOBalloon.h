#pragma once
// A balloon: a butterfly that may also be put on a wall, where it drifts
// slowly to its place, and that pops when tapped (the tap still goes on to
// whatever lies under it).
#include "objects/IOButterfly.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Objects {

class IOBalloon : public IOButterfly {
  ENGINE_COMPONENT(IOBalloon)
 public:
  // Progress per frame of the drift onto a wall: about 5.6 s at 60 frames.
  static constexpr float kDriftStep = 0.003f;
  // How long the pop effect stays after the balloon is gone.
  static constexpr float kPopEffectLife = 2.0f;

  engine::Ref<engine::ParticleSystem> popVfx;
  bool popOnTap = true;

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void DropTo(float worldBottom, float zOrder) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects