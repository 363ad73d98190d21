#pragma once
// UI hit testing for the EventSystem.
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
namespace detail {
// The topmost raycast-target graphic's object under the screen point, or null.
// Brings layout up to date first when it is stale.
SceneObject* RaycastUI(Vector2 screenPos);
}  // namespace detail
}  // namespace engine
