/*
 * Stores the room camera's starting local position with z set to 0, or the origin without a room
 * or camera.
 */
#include "core/IONoScrollingObject.h"

#include "core/InteractiveSystem.h"
#include "engine/render/Camera.h"

namespace Core {

void IONoScrollingObject::Init() {
  InteractiveSystem* room = HeldSystem();
  engine::Camera* cam = room ? room->Camera() : nullptr;
  const engine::Vector3 start = cam ? cam->transform()->localPosition() : engine::Vector3{};
  camPosition = {start.x, start.y, 0};
}

}  // namespace Core
