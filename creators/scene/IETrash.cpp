#include "creators/scene/IETrash.h"

#include "core/IObject.h"

namespace Game {

namespace {
float SqrDistance2D(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}
}  // namespace

engine::Vector3 IETrash::Position() const { return transform()->position(); }

bool IETrash::IsCloseToSnapArea(engine::Vector2 point) const {
  return SqrDistance2D(Position(), engine::Vector3(point)) <= 2.0f;
}

bool IETrash::OnHoverEnterInteractee(Core::IObject* interactee) {
  return interactee && SqrDistance2D(Position(), interactee->Position()) <= 10.0f;
}

void IETrash::OnHoverInteracteeExit(Core::IObject*) {}

}  // namespace Game
