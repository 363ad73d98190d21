#pragma once
// Raises onLongPress once per press when a pointer stays down on the control
// longer than durationThreshold seconds; a press released earlier, or one
// that slides off the control, is no long press.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Signal.h"

namespace Game::inline Creators {

class LongPressEventTrigger : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {
  ENGINE_COMPONENT(LongPressEventTrigger)
 public:
  float durationThreshold = 1.2f;
  engine::Signal<> onLongPress;
  bool isPointerDown = false;
  // Set when this press was a long one; cleared by the next press. A click
  // at the end of a long press is not a click.
  bool longPressTriggered = false;
  float timePressStarted = 0;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void Update() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Creators