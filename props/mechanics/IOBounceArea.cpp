/*
 * Starts a ball bouncing when its bottom is above the zone's, by handing the zone's floor, depth
 * and side walls to SetUpSimulation; other objects get the base handling.
 */
#include "props/mechanics/IOBounceArea.h"

#include "core/ID.h"
#include "engine/scene/Fields.h"
#include "props/mechanics/IOBall.h"

namespace Game::inline Props {

namespace {
// The ball's centre keeps this far inside the zone's walls.
constexpr float kWallInset = 0.5f;
}  // namespace

void IOBounceArea::Init() {
  isStatic = true;
  id = Core::ID::BOUNCEAREA;
}

bool IOBounceArea::OnHandleInteractee(Core::IObject* interactee) {
  auto* ball = dynamic_cast<IOBall*>(interactee);
  if (!ball || ball->Bottom() <= Bottom()) return Core::IObject::OnHandleInteractee(interactee);
  // The walls are local, so they go through the transform first: with an unscaled, unrotated zone
  // at x 10, -2 becomes 8 and the limit 8.5.
  const float left = transform()->TransformPoint({leftBoundary, 0, 0}).x + kWallInset;
  const float right = transform()->TransformPoint({rightBoundary, 0, 0}).x - kWallInset;
  ball->SetUpSimulation(Bottom(), zValue, left, right);
  return true;
}

void IOBounceArea::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f("zValue", zValue);
  f("leftBoundary", leftBoundary);
  f("rightBoundary", rightBoundary);
}

}  // namespace Game::Props
