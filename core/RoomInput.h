#pragma once
// The room's touches: the room root is the whole-screen receiver of the
// engine's pointer events; this part registers it as such, passes the events
// to the per-finger bookkeeping (IInputSystem), and owns the two things every
// reader of a finger shares: the hit test of the touch colliders and the
// conversion of a finger's screen position into the room.
#include <functional>

#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"

namespace Core {

class InteractiveSystem;
class IObject;

class RoomInput {
 public:
  // Length of the hit-test ray; it has no direction, so only its start counts.
  static constexpr float kRayLength = 500.0f;

  explicit RoomInput(InteractiveSystem& room) : room_(room) {}

  // The room starts or stops receiving the whole screen's pointer events.
  void Listen();
  void StopListening();

  // The whole-screen events (none while the room ignores pointers or a pan
  // holds its input).
  void PointerDown(const engine::PointerEventData& e);
  void Drag(const engine::PointerEventData& e);
  void PointerUp(const engine::PointerEventData& e);
  // Drops every held object (its drop resolved) before the room is kept.
  // False when the room has no input (before set-up, or during a pan).
  bool ReleaseForPause();

  // The hit test: the objects whose touch colliders contain `worldPos`,
  // front first, then the scrolling layer (except in the creator scenes).
  // `visit` returns true to stop; each object is looked up only when its
  // turn comes, so a visit may destroy what it was shown.
  void Hit(engine::Vector2 worldPos, const std::function<bool(IObject*)>& visit) const;

  // A finger's screen position (pixels) in the room (world units) through
  // the room's camera; the screen position itself without a camera.
  engine::Vector2 ToWorld(engine::Vector2 screen) const;
  // A finger's viewport position relative to the screen's centre (-0.5..0.5);
  // the centre without a camera.
  engine::Vector2 FromCentre(engine::Vector2 screen) const;

 private:
  InteractiveSystem& room_;
};

}  // namespace Core
