#pragma once
// World hit testing for the EventSystem, done by PhysicsRaycaster2D.
#include <functional>
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Camera;
namespace detail {
// The first collider object under the screen point (cameras by depth, highest
// first; colliders nearest first) for which `accept` is true, and its camera
// (with the camera's life token, so a later reader can tell it was destroyed).
SceneObject* RaycastWorld(Vector2 screenPos, const std::function<bool(SceneObject*)>& accept, Camera** camOut,
                         std::weak_ptr<bool>* camLife);
}  // namespace detail
}  // namespace engine
