#pragma once
// A basketball hoop: a ball dropped into it glides down through the net to
// its rest point, the hoop cheers, and the ball bounces back out. Nothing
// but a ball goes in.
#include "objects/IOSimple.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Objects {

class IOBasketBallGame : public IOSimple {
  ENGINE_COMPONENT(IOBasketBallGame)
 public:
  // Progress per frame of the glide into the net.
  static constexpr float kGlideStep = 0.02f;
  // The ball bounces out from this far above the hoop's bottom.
  static constexpr float kBounceFloorAbove = 2.0f;

  // Local point under which the ball comes to rest; y is where its top ends up.
  engine::Vector3 restPoint{0.0f, 0.0f, -0.1f};
  engine::Ref<engine::ParticleSystem> victoryParticle;
  // Balls scored, for the scoreboard and tests.
  int scored = 0;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Score(Core::IObject* ball);
};

}  // namespace Game::Objects