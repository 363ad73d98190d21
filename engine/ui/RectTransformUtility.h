#pragma once
// Conversions between screen points and UI rects. Canvases lay themselves out
// in screen pixels, so a UI object's world space is screen space.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {
// The screen point in the rect's local space (origin at its pivot). False
// when the rect is degenerate.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screen, Vector2& local);
bool RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen);
// Where a world point shows on screen through `cam` (for placing UI over
// world objects); with no camera the point is taken as a screen point.
Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
}  // namespace RectTransformUtility

}  // namespace engine
