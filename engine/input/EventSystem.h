#pragma once
// Turns the raw pointer events queued by Input into handler calls, once per
// frame at the start of the frame, in arrival order.
//
// Who gets a press: the UI first (canvases by sortingOrder, topmost raycast
// target graphic); then the world (colliders under the point, for cameras with
// a PhysicsRaycaster2D, highest depth first); then the screen handlers. The
// handler is the first object from the hit up through its parents with a
// component implementing the interface. A UI raycast target without any
// handler still swallows the press.
//
// Drags, the release and the click go to the object that took the press.
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class Component;
class SceneObject;
struct RawPointerEvent;

class EventSystem {
 public:
  // The process-wide event system; never null. Its settings are static, so
  // EventSystem::enabled and EventSystem::current()->enabled are the same.
  static EventSystem* current();

  // When off, queued events are dropped.
  static inline bool enabled = true;
  // Screen pixels the pointer must travel from the press before a drag
  // begins (0: any movement is a drag).
  static inline float pixelDragThreshold = 0.0f;

  // Whole-screen receivers: they get presses nothing else took. The newest
  // registered one comes first. The component's object is the target.
  static void AddScreenHandler(Component* c);
  static void RemoveScreenHandler(Component* c);

  // True when the pointer is over a UI raycast target.
  static bool IsPointerOverUI(int pointerId = -1);
  // The live data of a pointer, or null when it is not known.
  static const PointerEventData* GetPointerData(int pointerId);

  // What a press at this screen point would hit: the object under it (UI or
  // world), or null. Screen handlers are not considered.
  static SceneObject* RaycastAll(Vector2 screenPos);

  // Engine internals: dispatch the queued events (the BeginFrame hook), or one
  // event directly (tests, tools).
  static void Process();
  static void Dispatch(const RawPointerEvent& e);
  static void Reset();

 private:
  EventSystem() = default;
};

// Installs the input hooks and registers PhysicsRaycaster2D (idempotent).
void RegisterInputModule();

}  // namespace engine
