/*
 * Runs a scanner with two separate halves. The bed's attach and remove events drive StartMachine
 * and StopMachine, which switch the screen and the stone and share the patient with the robot arm.
 * Pointer events on the two buttons set a direction, and IUpdate slides the bed while the press
 * lasts. The bed can be moved whether or not a patient is lying on it.
 */
#include "hospital/IOMRIMachine.h"

#include "characters/CharacterBehaviour.h"
#include "characters/ThoughtBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "foundation/sound/SoundManager.h"
#include "hospital/IORobotArm.h"
#include "objects/IEBed.h"

namespace Game::inline Hospital {

void IOMRIMachine::Init() {
  Core::IObject::Init();
  isStatic = true;
  if (IEBed* b = bed.get()) {
    // The listeners live in the bed, which may outlast this machine, so they hold a reference that
    // can be tested instead of a bare pointer.
    engine::Ref<IOMRIMachine> self(this);
    b->OnCharacterAttached.AddListener([self](Core::IObject* o) {
      if (self) self->StartMachine(o);
    });
    b->OnCharacterRemoved.AddListener([self](Core::IObject* o) {
      // Removing anything but the current patient leaves the machine running.
      if (self && o && o == self->_character.get()) self->StopMachine();
    });
  }
  // Nested entities, inactive ones included, are given the machine's own room.
  for (Core::IEntity* e : GetComponentsInChildren<Core::IEntity>(true))
    if (e != this) e->SetISystem(ISystem());
  // Sets the resting state: screen and stone hidden, and the arm without a patient.
  StopMachine();
}

void IOMRIMachine::StartMachine(Core::IObject* lying) {
  auto* c = dynamic_cast<CharacterBehaviour*>(lying);
  if (!c) return;
  _character = c;
  if (IORobotArm* arm = robotArm.get()) arm->character = c;
  if (engine::SceneObject* d = displaySceneNode.get()) d->SetActive(true);
  ThoughtBehaviour* t = c->thought.get();
  engine::SceneObject* stone = stoneSceneNode.get();
  // The screen comes on for any character, but the stone needs the MRI thought at the moment of
  // lying down; it isn't checked again later.
  if (stone && t && t->CurrentThought() == Thought::MriScan) {
    if (engine::BoxCollider2D* where = stoneCollider.get()) {
      // Picks a random point inside the collider's bounds and keeps the stone's own z, so its
      // depth doesn't change. Without a collider the stone shows where it already is.
      const engine::Bounds b = where->bounds();
      const float z = stone->transform()->position().z;
      stone->transform()->SetPosition({engine::Random::Range(b.min().x, b.max().x),
                                       engine::Random::Range(b.min().y, b.max().y), z});
    }
    stone->SetActive(true);
  }
  _isMachineOn = true;
}

void IOMRIMachine::StopMachine() {
  _isMachineOn = false;
  if (engine::SceneObject* d = displaySceneNode.get()) d->SetActive(false);
  if (engine::SceneObject* s = stoneSceneNode.get()) s->SetActive(false);
  _character = nullptr;
  if (IORobotArm* arm = robotArm.get()) arm->character = nullptr;
}

Core::IObject* IOMRIMachine::OnPointerDown(engine::Vector2 p, int pointerId) {
  // The right button is tested first and wins where the two overlap. A press outside both returns
  // null and leaves the movement state alone.
  if (engine::Collider2D* r = moveRightCollider.get(); r && r->OverlapPoint(p)) _moveDir = 1;
  else if (engine::Collider2D* l = moveLeftCollider.get(); l && l->OverlapPoint(p)) _moveDir = -1;
  else return nullptr;
  _isMoving = true;
  // Remembered so that drags and releases by other fingers are ignored.
  pointer_ = pointerId;
  if (engine::AudioSource* s = bedAudioSource.get()) s->Play();
  if (Core::InteractiveSystem* room = ISystem())
    if (SoundManager* audio = room->Audio(); audio && !moveButtonTap.empty()) audio->PlayOneShot(moveButtonTap, 1.0f);
  return this;
}

Core::IObject* IOMRIMachine::OnPointerDrag(engine::Vector2, int pointerId) {
  return _isMoving && pointerId == pointer_ ? this : nullptr;
}

// The bed's sound stops on release even where the machine has no sliding
// bed, or it would hum on for ever.
Core::IObject* IOMRIMachine::OnPointerUp(engine::Vector2, int pointerId) {
  if (pointerId != pointer_) return nullptr;
  _isMoving = false;
  pointer_ = -1;
  if (engine::AudioSource* s = bedAudioSource.get()) s->Stop();
  return this;
}

void IOMRIMachine::IUpdate() {
  IEBed* b = bed.get();
  if (!_isMoving || !isMovingBedPresent || !b) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform* t = b->transform();
  const engine::Vector3 at = t->position();
  // The target is one frame's travel away along the bed's right axis: speed 0.5 and a dt of 0.02
  // give 0.01 units, with the sign taken from _moveDir.
  const engine::Vector3 target = at + t->right() * (moveSpeed * _moveDir * dt);
  // _currVelocity carries the smoothing from frame to frame, and the huge maximum speed in effect
  // means no cap.
  const engine::Vector3 next = engine::Vector3::SmoothDamp(at, target, _currVelocity, kSmoothing, 1e9f, dt);
  engine::Vector3 local = transform()->InverseTransformPoint(next);
  // The limits are in the machine's local space, so they hold wherever it stands or is turned.
  // With limits of -1 and 1, a local x of 1.2 becomes 1; equal limits pin the bed.
  local.x = engine::Mathf::Clamp(local.x, minX, maxX);
  t->SetPosition(transform()->TransformPoint(local));
}

void IOMRIMachine::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("bed", bed);
  f("isMovingBedPresent", isMovingBedPresent);
  f.ref("moveRightCollider", moveRightCollider);
  f.ref("moveLeftCollider", moveLeftCollider);
  f("moveSpeed", moveSpeed);
  f("maxX", maxX);
  f("minX", minX);
  f.ref("bedAudioSource", bedAudioSource);
  f("moveButtonTap", moveButtonTap);
  f.ref("displaySceneNode", displaySceneNode);
  f.ref("stoneSceneNode", stoneSceneNode);
  f.ref("stoneCollider", stoneCollider);
  f.ref("robotArm", robotArm);
}

}  // namespace Game::Hospital
