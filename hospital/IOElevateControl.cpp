/*
 * Lets a held button raise or lower another object between two heights. A press stores the
 * direction and the finger, IUpdate moves the object each frame while that press lasts, and
 * lifting the same finger ends it. The spring's stretch is derived from the clamped height, so it
 * follows the object.
 */
#include "hospital/IOElevateControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"

namespace Game::inline Hospital {

// With heights 0 and 2, y = 1 gives t = 0.5 and a scale of 1.25. Equal heights give 1 and avoid
// dividing by zero.
float IOElevateControl::SpringScale(float y) const {
  const float t = maxY != minY ? engine::Mathf::Clamp01((y - minY) / (maxY - minY)) : 0.0f;
  return 1 + (kSpringStretch - 1) * t;
}

// Up is tested first and wins where the colliders overlap; a miss on both changes nothing.
Core::IObject* IOElevateControl::OnPointerDown(engine::Vector2 p, int pointerId) {
  if (engine::Collider2D* up = moveUpCollider.get(); up && up->OverlapPoint(p)) _moveDir = 1;
  else if (engine::Collider2D* down = moveDownCollider.get(); down && down->OverlapPoint(p)) _moveDir = -1;
  else return nullptr;
  _isMoving = true;
  pointer_ = pointerId;
  if (engine::AudioSource* s = bedAudioSource.get()) s->Play();
  return this;
}

Core::IObject* IOElevateControl::OnPointerDrag(engine::Vector2, int pointerId) {
  return _isMoving && pointerId == pointer_ ? this : nullptr;
}

Core::IObject* IOElevateControl::OnPointerUp(engine::Vector2, int pointerId) {
  // Another finger lifting must not stop the movement.
  if (pointerId != pointer_) return nullptr;
  _isMoving = false;
  pointer_ = -1;
  if (engine::AudioSource* s = bedAudioSource.get()) s->Stop();
  return this;
}

void IOElevateControl::IUpdate() {
  Core::IObject* bed = movableObject.get();
  if (!_isMoving || !bed) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 at = bed->transform()->position();
  const engine::Vector3 target = at + bed->transform()->up() * (moveSpeed * _moveDir * dt);
  // _currVelocity carries the smoothing from frame to frame, so it must persist between calls.
  const engine::Vector3 next = engine::Vector3::SmoothDamp(at, target, _currVelocity, kSmoothing, 1e9f, dt);
  engine::Vector3 local = transform()->InverseTransformPoint(next);
  // Clamping happens in the control's space, and the result is then set as the bed's local
  // position. The two agree when the bed is a direct child of the control.
  local.y = engine::Mathf::Clamp(local.y, minY, maxY);
  bed->SetLocalPosition(local);
  if (engine::Transform* spring = springTransform.get()) spring->SetLocalScale({1, SpringScale(local.y), 1});
}

void IOElevateControl::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("movableObject", movableObject);
  f.ref("moveUpCollider", moveUpCollider);
  f.ref("moveDownCollider", moveDownCollider);
  f("moveSpeed", moveSpeed);
  f("maxY", maxY);
  f("minY", minY);
  f.ref("bedAudioSource", bedAudioSource);
  f.ref("springTransform", springTransform);
}

}  // namespace Game::Hospital
