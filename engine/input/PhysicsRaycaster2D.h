#pragma once
// Put on a camera's object so that presses the UI did not take reach the 2D
// colliders that camera sees (nearest first, within eventMask).
#include "engine/core/Component.h"

namespace engine {

class PhysicsRaycaster2D : public Component {
  ENGINE_COMPONENT(PhysicsRaycaster2D)
 public:
  // Layer bits (Layers::Mask) of the colliders it reports.
  unsigned eventMask() const { return eventMask_; }
  void SetEventMask(unsigned m) { eventMask_ = m; }

  void SerializeFields(Fields& f) override;

 private:
  unsigned eventMask_ = 0xffffffffu;
};

}  // namespace engine
