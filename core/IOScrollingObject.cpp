#include "core/IOScrollingObject.h"

#include <cmath>

#include "core/InteractiveSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace Core {

void IOScrollingObject::Init() {
  isStatic = true;
  InteractiveSystem* room = HeldSystem();
  if (!room) return;
  multiLevels = room->multilevelCameraTracks;
  engine::Vector3 start = room->Camera() ? room->Camera()->transform()->localPosition() : engine::Vector3{};
  multiLevelIndex = 0;
  for (size_t i = 1; i < multiLevels.size(); ++i)
    if (std::fabs(multiLevels[i] - start.y) < std::fabs(multiLevels[multiLevelIndex] - start.y))
      multiLevelIndex = static_cast<int>(i);
  const float y = multiLevels.empty() ? start.y : multiLevels[static_cast<size_t>(multiLevelIndex)];
  camPosition = {start.x, y, 0};
  targetPosition = camPosition;
  // The layer spans the room's own extent.
  auto* roomBox = room->GetComponent<engine::BoxCollider2D>();
  if (auto* mine = MainCollider(); roomBox && mine) {
    mine->SetOffset(roomBox->offset());
    mine->SetSize(roomBox->size());
  }
}

IObject* IOScrollingObject::OnPointerDown(engine::Vector2, int id) {
  // A second finger is swallowed without changing anything.
  if (pointerId == EMPTY) pointerId = id;
  return this;
}

IObject* IOScrollingObject::OnPointerDrag(engine::Vector2, int id) { return id == pointerId ? this : nullptr; }

IObject* IOScrollingObject::OnPointerUp(engine::Vector2, int id) {
  if (id != pointerId) return nullptr;
  pointerId = EMPTY;
  OnReleased();
  return this;
}

bool IOScrollingObject::OnTap(engine::Vector2, int) { return true; }

bool IOScrollingObject::AutoScroll(engine::Vector2, int) { return false; }

void IOScrollingObject::StartPanning(float, float) {}

void IOScrollingObject::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("lockX", lockX);
  f("lockY", lockY);
}

}  // namespace Core
