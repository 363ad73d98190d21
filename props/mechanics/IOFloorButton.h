#pragma once
// A button of a multi-level room that glides the camera to its floor.
#include "props/IOTapOnly.h"

namespace Game::inline Props {

class IOFloorButton : public IOTapOnly {
  ENGINE_COMPONENT(IOFloorButton)
 public:
  // Seconds before the floors lock again.
  static constexpr float kRelockDelay = 0.5f;

  // --- authored ---
  // The camera track of its floor.
  int floorIndex = 0;

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Relock();
  engine::RoutineHandle relock_;
};

}  // namespace Game::Props