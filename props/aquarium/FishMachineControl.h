#pragma once
// A control on the fish machine: the lever starts a spin, the tray button
// delivers the fish on show.
#include "core/IObject.h"

namespace Game {

class FishMachine;

class FishMachineControl : public Core::IObject {
  ENGINE_COMPONENT(FishMachineControl)
 public:
  enum class Action { Spin = 0, Deliver = 1 };

  engine::Ref<FishMachine> machine;
  Action action = Action::Spin;

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
