#include "objects/IOButterfly.h"

#include <cmath>

#include "engine/scene/Fields.h"

namespace Game::inline Objects {

void IOButterfly::Init() {
  IOSimple::Init();
  KeepDepth();
  id = Core::ID::BUTTERFLY;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({Core::ID::TRASH});
  elevationOffset = kElevation;
}

void IOButterfly::KeepDepth() {
  const engine::Vector3 p = Position();
  SetPosition({p.x, p.y, zPosition});
}

engine::Quaternion IOButterfly::UpAlong(engine::Vector2 up) {
  if (up.x == 0 && up.y == 0) return engine::Quaternion::identity();
  const float degrees = std::atan2(-up.x, up.y) * 57.29578f;
  return engine::Quaternion::Euler(0, 0, degrees);
}

void IOButterfly::OnReleased() {
  KeepDepth();
  IOSimple::OnReleased();
  // The ground that leaves it hanging gives it a floor depth, which would put
  // it behind the wall: it keeps its own (unless it is on its way somewhere).
  if (IsDumped() || moveCoroutine.IsRunning()) return;
  KeepDepth();
  ModifiedPlacedPosition = Position();
}

void IOButterfly::OnMoved(engine::Vector2 move) {
  IOSimple::OnMoved(move);
  moveVector = move;
}

void IOButterfly::IUpdate() {
  IOSimple::IUpdate();
  const engine::Quaternion target = IsSelected() ? UpAlong(moveVector) : tiltRotation;
  tiltRotation = engine::Quaternion::Lerp(target, engine::Quaternion::identity(), kTiltRelax);
  SetLocalRotation(engine::Quaternion::Lerp(LocalRotation(), tiltRotation, kTiltFollow));
}

void IOButterfly::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("zPosition", zPosition);
}

}  // namespace Game::Objects