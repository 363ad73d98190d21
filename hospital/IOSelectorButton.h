#pragma once
// An arrow or knob of a station: tapping, pressing and releasing it raise
// their own events (a carousel turn, say). Nothing takes it and a drag
// leaves it where it is.
#include <string>

#include "core/IObject.h"
#include "hospital/BoundEvent.h"

namespace Game::inline Hospital {

class IOSelectorButton : public Core::IObject {
  ENGINE_COMPONENT(IOSelectorButton)
 public:
  // --- authored ---
  std::string tapSound;
  BoundEvent onTapAction;
  BoundEvent pointerDownAction;
  BoundEvent pointerUpAction;

  void Init() override;
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital
