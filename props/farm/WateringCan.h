#pragma once
// The watering can: tipped and pouring while held, it waters the plot it is
// held over, once a frame, until the plot's plant is complete.
#include <string>

#include "props/farm/IOGardenTool.h"
#include "props/farm/Sprinkler.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Props {

class WateringCan : public IOGardenTool {
  ENGINE_COMPONENT(WateringCan)
 public:
  // --- authored ---
  engine::Ref<engine::ParticleSystem> sprinkleEffect;
  std::string waterSound;
  // Tilt while held, degrees.
  float angle = 40.0f;

  // --- state ---
  Sprinkler sprinkler;

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props