#pragma once
// What a pointer handler is told about one pointer event. Each pointer (mouse
// or finger) keeps its own data from press to release.
#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class Camera;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels, bottom-left origin
  Vector2 delta;          // movement of this event
  Vector2 pressPosition;  // where the press began

  // The object under the press (before any handler search), the object that
  // received the press, the one receiving drags, and the one hovered.
  SceneObject* rawPointerPress = nullptr;
  SceneObject* pointerPress = nullptr;
  SceneObject* pointerDrag = nullptr;
  SceneObject* pointerEnter = nullptr;

  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;  // unscaled time of the last click
  bool used = false;

  // The camera whose raycaster found the pressed object; null for the UI.
  Camera* pressEventCamera = nullptr;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
