#pragma once
// A packet of seeds: held over a tilled, empty plot it tips over and a
// seedling flies from it into the plot.
#include <string>

#include "props/farm/IOGardenTool.h"

namespace Game::inline Props {

class IEGrowableField;

class IOSeedPacket : public IOGardenTool {
  ENGINE_COMPONENT(IOSeedPacket)
 public:
  static constexpr float kTipAngle = 60.0f;
  static constexpr float kTipSeconds = 0.2f;
  // Flight progress per frame (20 frames).
  static constexpr float kFlightStep = 0.05f;

  // --- authored ---
  // Asset GUID of the seedling (a plant).
  std::string seed;
  std::string SeedPuttingSound;
  std::string Default_SeedPuttingSound = "seed putting single";

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Plant(engine::Ref<IEGrowableField> plot);
};

}  // namespace Game::Props