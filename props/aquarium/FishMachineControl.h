#pragma once
// A control on the fish machine: the lever starts a spin, the tray button
// delivers the fish on show.
#include "props/IOTapOnly.h"

namespace Game::inline Props {

class FishMachine;

class FishMachineControl : public IOTapOnly {
  ENGINE_COMPONENT(FishMachineControl)
 public:
  enum class Action { Spin = 0, Deliver = 1 };

  engine::Ref<FishMachine> machine;
  Action action = Action::Spin;

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props