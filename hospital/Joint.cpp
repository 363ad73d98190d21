/*
 * Turns a link relative to its present local rotation, so calls add up: Rotate(30) and then
 * Rotate(15) turn it by 45 degrees.
 */
#include "hospital/Joint.h"

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace Game::inline Hospital {

void Joint::Rotate(float degrees) {
  engine::Transform* t = transform();
  t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler(0, 0, degrees));
}

void Joint::SerializeFields(engine::Fields& f) {
  engine::Component::SerializeFields(f);
  f.ref("childJoint", childJoint);
}

}  // namespace Game::Hospital
