/*
 * Declares one abstract interface per pointer event, each with a single pure callback that takes
 * the event data by mutable reference, so a handler can change it, for instance by calling Use().
 * A component implements just the interfaces it needs.
 */
#pragma once
// Interfaces a component implements (alongside Component) to receive pointer
// events from the EventSystem:
//
//   class Knob : public Component, public IDragHandler { ... };
#include "engine/input/PointerEventData.h"

namespace engine {

// Inherited virtually, so a component with several handler interfaces has one base subobject and
// converts to it without ambiguity.
struct IEventSystemHandler {
  virtual ~IEventSystemHandler() = default;
};

struct IPointerDownHandler : virtual IEventSystemHandler {
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
  virtual void OnPointerExit(PointerEventData& e) = 0;
};

}  // namespace engine
