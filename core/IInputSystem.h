#pragma once
// The room's finger: the one owner of every pointer in a room. The room root
// receives the whole screen's pointer events and passes them here. This keeps
// one slot per finger (its owner, where it went down, how far it moved),
// hit-tests the touch colliders, gives each event to the finger's owner (or
// to whatever under the finger takes it over), tells taps from drags, tells
// each held object where its finger is once a frame, and is the one place
// that decides when a held object is let go: on its release, when its finger
// passes to another object, and when the room stops taking touches.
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
  // Length of the hit-test ray; it has no direction, so only its start counts.
  static constexpr float kRayLength = 500.0f;

  struct PointerEvent {
    engine::PointerEventData eventData;
    engine::Ref<IObject> iObject;  // the owner; reads as none once destroyed
    TouchStatus status = TouchStatus::Down;
    // Where the finger went down; where it is now is `eventData.position`.
    engine::Vector2 startWorldPos;
    float dragDistance = 0;  // summed squared screen delta of every event
    int startFrame = 0;
  };

  explicit IInputSystem(InteractiveSystem& room);
  virtual ~IInputSystem() = default;

  // --- the room's part ---
  // The room starts or stops receiving the whole screen's pointer events.
  void Listen();
  void StopListening();
  // Called once the room is set up: touches are taken from then on.
  void Start() { started_ = true; }
  // A scripted pan holds the room's touches: every held object is let go,
  // and events are dropped until the pan gives them back.
  void Suspend(bool on);
  // True once started and while no pan holds the touches.
  bool TakesTouches() const { return started_ && !suspended_; }
  // The whole-screen events from the room root (none while the room ignores
  // pointers or does not take touches).
  void PointerDown(const engine::PointerEventData& e);
  void Drag(const engine::PointerEventData& e);
  void PointerUp(const engine::PointerEventData& e);
  // Drops every held object (its drop resolved) before the room is kept.
  // False when the room takes no touches (before set-up, or during a pan).
  bool ReleaseForPause();
  // Once a frame, before the room's objects move: each held object is told
  // where its finger is in the room as the camera stands now; one whose
  // finger has passed to another owner is let go.
  void FrameStep();

  // --- the finger calls (they return the owner that took the event) ---
  IObject* OnPointerDown(const engine::PointerEventData& eventData);
  IObject* OnDrag(const engine::PointerEventData& eventData);
  IObject* OnPointerUp(const engine::PointerEventData& eventData);

  // The hit test: the objects whose touch colliders contain `worldPos`,
  // front first, then the scrolling layer (except in the creator scenes).
  // `visit` returns true to stop; each object is looked up only when its
  // turn comes, so a visit may destroy what it was shown.
  void OverlappingListeners(engine::Vector2 worldPos, const std::function<bool(IObject*)>& visit) const;
  // Convenience for callers that want the whole list.
  std::vector<IObject*> OverlappingListeners(engine::Vector2 worldPos) const;

  void OnTap(const PointerEvent& data);

  // A finger's screen position (pixels) in the room (world units) through
  // the room's camera; the screen position itself without a camera.
  engine::Vector2 ToWorld(engine::Vector2 screen) const;
  // A finger's viewport position relative to the screen's centre (-0.5..0.5);
  // the centre without a camera.
  engine::Vector2 FromCentre(engine::Vector2 screen) const;

  const PointerEvent* GetPointerEvent(int pointerId) const;
  IObject* GetPointerEventListener(int pointerId) const;
  const engine::PointerEventData* GetPointerEventData(int pointerId) const;
  // The finger of `pointerId` in the room, from its last event's screen
  // position through the camera as it is now.
  engine::Vector2 GetCurrentWorldPosition(int pointerId) const;
  const engine::PointerEventData* GetCurrentPointerEvent() const { return currentEventData_; }
  const PointerEvent* LastPointerEvent() const { return lastPointerEvent_; }
  int NoOfTouches() const;

  // `object` has taken the finger `pointerId` (its pointer-down): from now on
  // it is told where that finger is, until it is let go.
  void Hold(IObject* object);
  // Hands a pointer that is already pressed to `newHandlingListener` (a
  // palette giving its new object the finger that pulled it out).
  void AddExternalPointerEvents(const engine::PointerEventData& eventData, IObject* newHandlingListener);
  void AutoScroll();
  void ReleaseAllPointers();
  void ReleaseStaticPointers();

  // Slot index of a pointer id: negative ids (a mouse) use 0, ids above 9 share 9.
  static int SlotIndex(int pointerId);

 private:
  void RecordPointerEvent(TouchStatus status, engine::Vector2 worldPoint, const engine::PointerEventData& e,
                          IObject* owner);
  IObject* PassOn(const engine::PointerEventData& e, bool release);
  // The let-go of a held object that no longer owns its finger.
  void LetGoUnlessOwner(IObject* held);

  InteractiveSystem& room_;
  std::array<std::unique_ptr<PointerEvent>, kSlotCount> pointerEvents_;
  // The objects holding a finger (each held object once).
  std::vector<engine::Ref<IObject>> held_;
  const PointerEvent* lastPointerEvent_ = nullptr;
  const engine::PointerEventData* currentEventData_ = nullptr;
  bool started_ = false;
  bool suspended_ = false;
};

}  // namespace Core
