/*
 * Moves a ball by keeping its last two positions: their difference is the speed, so no velocity is
 * stored. Drags record the latest move, SetUpSimulation turns it into a starting speed and sets
 * the limits, and FixedUpdate then steps the ball while simulate is set. Init has to come first,
 * since the limits are built from half the collider's size.
 */
#include "props/mechanics/IOBall.h"

#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void IOBall::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({Core::ID::BOUNCEAREA, Core::ID::BASKETBALLGAME});
  if (auto* box = MainCollider()) colliderSize = box->size() * 0.5f;
  if (Core::InteractiveSystem* room = ISystem())
    ceilingHeight = room->CameraPosition().y + room->cameraSize.y * 0.5f - colliderSize.y;
  newPosition = oldPosition = Position();
}

Core::IObject* IOBall::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  simulate = false;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

void IOBall::OnMoved(engine::Vector2 moveVector) {
  direction = {moveVector.x, moveVector.y, 0};
  // It rolls one radian per unit of sideways travel.
  transform()->SetLocalRotation(transform()->localRotation() *
                                engine::Quaternion::Euler(0, 0, -moveVector.x * 57.29578f));
  IOSimple::OnMoved(moveVector);
}

void IOBall::SetUpSimulation(float ground, float zOrder, float leftBoundary, float rightBoundary) {
  Core::InteractiveSystem* room = ISystem();
  const Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr;
  const float halfView = room ? room->cameraSize.x * 0.5f : 0.0f;
  leftLimit = leftBoundary;
  // The limit is for the ball's centre, so half its width comes off the view's edge: with the
  // layer limit at 0, a half view of 5 and a half width of 0.5, the centre stops at -4.5.
  if (leftBoundary == 0) leftLimit = (layer ? layer->LeftLimit() : 0.0f) - halfView + colliderSize.x;
  rightLimit = rightBoundary;
  if (rightBoundary == 0) rightLimit = (layer ? layer->RightLimit() : 0.0f) + halfView - colliderSize.x;
  groundLevel = ground + colliderSize.y;
  const engine::Vector3 p = Position();
  newPosition = {p.x, p.y, zOrder};
  // One move back from the new position, so the first step starts with the drag's speed; direction
  // has no z, which holds the ball at zOrder.
  oldPosition = newPosition - direction;
  simulate = true;
}

void IOBall::Bounce(float ground, float zOrder) { SetUpSimulation(ground, zOrder, 0, 0); }

void IOBall::FixedUpdate() {
  if (!simulate || IsSelected()) return;
  const engine::Vector3 v = (newPosition - oldPosition) * (1.0f - friction);
  oldPosition = newPosition;
  newPosition = {newPosition.x + v.x, newPosition.y + v.y + gravity, newPosition.z + v.z};
  SetPosition(newPosition);
  const float vy = v.y + gravity;
  if (newPosition.y <= groundLevel) {
    newPosition.y = groundLevel;
    // Putting the old position beyond the floor flips the speed: with vy -0.2 and elasticity 0.7
    // it lies 0.14 below, so the next step starts from +0.14, less friction.
    oldPosition.y = groundLevel + vy * elasticity;
    OnGroundHit.Invoke();
  } else if (newPosition.y >= ceilingHeight) {
    newPosition.y = ceilingHeight;
    oldPosition.y = ceilingHeight + vy * elasticity;
  }
  if (newPosition.x <= leftLimit) {
    newPosition.x = leftLimit;
    oldPosition.x = leftLimit + v.x * elasticity;
  } else if (newPosition.x >= rightLimit) {
    newPosition.x = rightLimit;
    oldPosition.x = rightLimit + v.x * elasticity;
  }
}

void IOBall::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("gravity", gravity);
  f("friction", friction);
  f("elasticity", elasticity);
}

}  // namespace Game::Props
