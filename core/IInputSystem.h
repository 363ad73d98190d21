#pragma once
// Turns the engine's pointer events, which the room root receives for the
// whole screen, into calls on the room's movable objects: one slot per
// pointer, an owner per pointer, drags and releases passed to the owner, and
// taps told apart from drags. The hit test and the screen-to-room conversion
// are the room input's (RoomInput).
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEventData.h"

namespace Core {

class InteractiveSystem;
class IObject;

enum class TouchStatus { Down = 0, Dragged = 1, Up = 2 };

class IInputSystem {
 public:
  static constexpr int kSlotCount = 10;
  // A touch shorter than this (seconds) ...
  static constexpr float kTapMaxSeconds = 0.25f;
  // ... that moved less than this in total (squared pixels) is a tap.
  static constexpr float kTapMaxSqrDistance = 10.0f;

  struct PointerEvent {
    engine::PointerEventData eventData;
    engine::Ref<IObject> iObject;  // the owner; reads as none once destroyed
    TouchStatus status = TouchStatus::Down;
    // Where the finger went down; where it is now is `eventData.position`.
    engine::Vector2 startWorldPos;
    float dragDistance = 0;  // summed squared screen delta of every event
    int startFrame = 0;
  };

  explicit IInputSystem(InteractiveSystem* iSystem);
  virtual ~IInputSystem() = default;

  IObject* OnPointerDown(const engine::PointerEventData& eventData);
  IObject* OnDrag(const engine::PointerEventData& eventData);
  IObject* OnPointerUp(const engine::PointerEventData& eventData);

  // The room's hit test (RoomInput::Hit): the objects under `worldPos`,
  // front first, then the scrolling layer; `visit` returns true to stop.
  virtual void OverlappingListeners(engine::Vector2 worldPos, const std::function<bool(IObject*)>& visit);
  // Convenience for callers that want the whole list.
  std::vector<IObject*> OverlappingListeners(engine::Vector2 worldPos);

  void OnTap(const PointerEvent& data);

  const PointerEvent* GetPointerEvent(int pointerId) const;
  IObject* GetPointerEventListener(int pointerId) const;
  const engine::PointerEventData* GetPointerEventData(int pointerId) const;
  // The finger of `pointerId` in the room, from its last event's screen
  // position through the camera as it is now.
  engine::Vector2 GetCurrentWorldPosition(int pointerId) const;
  const engine::PointerEventData* GetCurrentPointerEvent() const { return currentEventData_; }
  const PointerEvent* LastPointerEvent() const { return lastPointerEvent_; }
  int NoOfTouches() const;

  // Hands a pointer that is already pressed to `newHandlingListener` (a
  // palette giving its new object the finger that pulled it out).
  void AddExternalPointerEvents(const engine::PointerEventData& eventData, IObject* newHandlingListener);
  void AutoScroll();
  void ReleaseAllPointers();
  void ReleaseStaticPointers();

  // Slot index of a pointer id: negative ids (a mouse) use 0, ids above 9 share 9.
  static int SlotIndex(int pointerId);

 private:
  engine::Vector2 ToWorld(engine::Vector2 screen) const;
  void RecordPointerEvent(TouchStatus status, engine::Vector2 worldPoint, const engine::PointerEventData& e,
                          IObject* owner);
  IObject* PassOn(const engine::PointerEventData& e, bool release);

  InteractiveSystem* iSystem_;
  std::array<std::unique_ptr<PointerEvent>, kSlotCount> pointerEvents_;
  const PointerEvent* lastPointerEvent_ = nullptr;
  const engine::PointerEventData* currentEventData_ = nullptr;
};

}  // namespace Core
