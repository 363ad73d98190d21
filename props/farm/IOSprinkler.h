#pragma once
// The hand sprinkler: sprays while held; over a seed bed it waters the seed,
// over a plot it waters the plant until the plant is complete.
#include <string>

#include "props/farm/IOGardenTool.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Props {

class IOSprinkler : public IOGardenTool {
  ENGINE_COMPONENT(IOSprinkler)
 public:
  static constexpr float kTilt = 40.0f;

  // --- authored ---
  engine::Ref<engine::ParticleSystem> sprinkleEffect;
  std::string waterSound;

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props