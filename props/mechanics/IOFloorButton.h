#pragma once
// A button of a multi-level room that glides the camera to its floor.
#include "core/IObject.h"

namespace Game {

class IOFloorButton : public Core::IObject {
  ENGINE_COMPONENT(IOFloorButton)
 public:
  // Seconds before the floors lock again.
  static constexpr float kRelockDelay = 0.5f;

  // --- authored ---
  // The camera track of its floor.
  int floorIndex = 0;

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Relock();
  engine::RoutineHandle relock_;
};

}  // namespace Game
