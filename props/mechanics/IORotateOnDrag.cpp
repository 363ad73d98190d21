/*
 * Spins one transform from three sources: elapsed time when idle spin is on, drag movement while
 * selected, and distance travelled while parented but not selected. The last two exclude each
 * other through IsSelected, so a drag is not counted twice.
 */
#include "props/mechanics/IORotateOnDrag.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void IORotateOnDrag::Init() {
  IOSimple::Init();
  const engine::Vector3 p = Position();
  startPos = endPos = {p.x, p.y};
}

// Clockwise (negative) unless flipped.
void IORotateOnDrag::Spin(float degrees) {
  if (!rotatingObject) return;
  rotatingObject->SetLocalRotation(rotatingObject->localRotation() *
                                   engine::Quaternion::Euler(0, 0, flipRotation ? degrees : -degrees));
}

void IORotateOnDrag::IUpdate() {
  IOSimple::IUpdate();
  if (rotateIdle) Spin(angle * engine::Time::deltaTime());
  if (!IsSelected() && rotateWhenParentSet && Parent()) {
    const engine::Vector3 p = Position();
    endPos = {p.x, p.y};
    // Distance is read as radians, as for a wheel of radius 1: 0.5 units turn it about 28.6
    // degrees. A magnitude has no sign, so the direction of travel makes no difference here.
    Spin((endPos - startPos).magnitude() * engine::Mathf::Rad2Deg);
    startPos = endPos;
  }
}

void IORotateOnDrag::OnMoved(engine::Vector2 move) {
  IOSimple::OnMoved(move);
  if (!IsSelected()) return;
  // A purely vertical move has x of 0 and counts as leftward.
  const float s = rotateInMoveDirOnDrag ? (move.x > 0 ? 1.0f : -1.0f) : 1.0f;
  Spin(s * move.magnitude() * engine::Mathf::Rad2Deg);
}

void IORotateOnDrag::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("rotatingObject", rotatingObject);
  f("rotateIdle", rotateIdle);
  f("angle", angle);
  f("rotateWhenParentSet", rotateWhenParentSet);
  f("rotateInMoveDirOnDrag", rotateInMoveDirOnDrag);
  f("flipRotation", flipRotation);
}

}  // namespace Game::Props
