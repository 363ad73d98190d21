/*
 * Pushes an object off the partition in one of three ways, tried in order. If the neighbouring
 * partition leaves no room, it drops at the foot; beside a slanted face it moves just clear of
 * that face; otherwise it slides past the side. Only the last way releases the object again when
 * the move ends, so the other two set the ground depth themselves.
 */
#include "core/surfaces/IEWallPartition.h"

#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/scene/Fields.h"

namespace Core {

void IEWallPartition::Init() {
  // The id is the same as IEWall's, so a check by id cannot tell the two apart.
  id = ID::WALL;
  // Taken once, so both points have to be set before Init.
  lineDir = point2 - point1;
}

// With the face from y 0 to 4, a bottom at 1 gives 0.25; heights beyond either end are clamped. A
// level face would divide by zero.
float IEWallPartition::FaceProgress(float bottom) const {
  if (point2.y == point1.y) return 0;
  return engine::Mathf::Clamp01((bottom - point1.y) / (point2.y - point1.y));
}

float IEWallPartition::GetXOnSideWall(float bottom) const { return FaceProgress(bottom) * lineDir.x; }

// Callers pass the object's current z as the fallback, so without a main ground its depth stays.
float IEWallPartition::GroundZ(float bottom, float fallback) const {
  InteractiveSystem* room = ISystem();
  IEMainGround* ground = room ? room->mainGround.get() : nullptr;
  return ground ? ground->GetZOrder(bottom) : fallback;
}

bool IEWallPartition::OnHandleInteractee(IObject* interactee) {
  // Drones fly over partitions.
  if (!interactee || interactee->id == ID::DRONE || interactee->Bottom() < Bottom()) return false;

  LerpFunction push = LerpFunction::GetLerpFunction(Easing::Linear, 0.1f);
  engine::Ref<IEWallPartition> self(this);
  push.OnFinish = [self](IObject* o) {
    if (IEWallPartition* partition = self.get()) partition->OnCharacterMoved(o);
  };

  const engine::Vector3 at = interactee->Position();
  // An object exactly on the centre goes left.
  const bool right = at.x > Position().x;
  engine::Vector3 target = right ? interactee->PositionAfterSettingLeft(Right())
                                 : interactee->PositionAfterSettingRight(Left());
  target.x += right ? kClearance : -kClearance;

  // No room beside the neighbour: it stays at this partition's foot.
  const bool blocked =
      right ? rightPartition && target.x + (interactee->Right() - at.x) >= rightPartition->Left()
            : leftPartition && target.x - (at.x - interactee->Left()) <= leftPartition->Right();
  if (blocked) {
    interactee->DropTo(Bottom(), GroundZ(Bottom(), at.z));
    return true;
  }

  const bool slantedSide = (wallDirection == WallDirection::RIGHTFACING && right) ||
                           (wallDirection == WallDirection::LEFTFACING && !right);
  // From the upper end of the face upwards, the plain push applies.
  if (slantedSide && interactee->Bottom() < point2.y) {
    const float t = FaceProgress(interactee->Bottom());
    float x = at.x;
    if (wallDirection == WallDirection::RIGHTFACING) {
      // With Left() 10, lineDir.x 2 and progress 0.25, the face is at 10.5: a left edge at 10.2
      // moves to 10.55, while one at 11 stays.
      const float face = Left() + t * lineDir.x;
      if (interactee->Left() < face) x = interactee->PositionAfterSettingLeft(face).x + kClearance;
    } else {
      const float face = Right() + t * lineDir.x;
      if (interactee->Right() > face) x = interactee->PositionAfterSettingRight(face).x - kClearance;
    }
    interactee->MoveTo({x, target.y, GroundZ(interactee->Bottom(), at.z)}, std::nullopt, false);
    return true;
  }
  // No ground depth is set here; that is left to the release in OnCharacterMoved.
  interactee->MoveTo(target, push, false);
  return true;
}

void IEWallPartition::OnCharacterMoved(IObject* interactee) {
  if (interactee) interactee->OnReleased();
}

void IEWallPartition::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("wallDirection", wallDirection);
  f("point1", point1);
  f("point2", point2);
  f.ref("leftPartition", leftPartition);
  f.ref("rightPartition", rightPartition);
}

}  // namespace Core
