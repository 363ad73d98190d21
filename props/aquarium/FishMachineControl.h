#pragma once
// A control on the fish machine: the lever starts a spin, tapped or pulled
// down by its knob; the tray button delivers the fish on show.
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
  // The lever keeps the finger that pressed it, so a pull is not lost to the
  // room; the other controls leave every finger alone.
  Core::IObject* OnPointerDown(engine::Vector2 worldPos, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPos, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

  // World units a finger pulls the lever down before it spins the reel.
  static constexpr float kPullDistance = 0.3f;

 private:
  int pullingPointer_ = -1;
  float pullStartY_ = 0;
  bool pulled_ = false;
};

}  // namespace Game::Props