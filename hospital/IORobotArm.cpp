/*
 * Bends a chain of joints towards this object, which the finger drags, and heals the patient when
 * the beam's aim point meets the stone. OnPositionUpdate moves the aim point; IUpdate solves the
 * joints, turns the laser and tests the aim against the stone. A hit sets _isTargetAcquired, which
 * suspends that work in IUpdate while Heal runs its timer; Heal clears it at the end.
 */
#include "hospital/IORobotArm.h"

#include <cmath>

#include "characters/CharacterBehaviour.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "hospital/Joint.h"

namespace Game::inline Hospital {

void IORobotArm::Init() {
  Core::IObject::Init();
  elevationOffset = 0;
  onReleaseFilter.Reset();
  ShowBeam(false);
}

void IORobotArm::ShowBeam(bool on) {
  if (engine::LineRenderer* l = lineRenderer.get()) l->SetEnabled(on);
}

// In the screen's plane: a held grip is brought to the front, so its depth
// says nothing about where the arm should reach.
float IORobotArm::TipDistance() const {
  const Joint* tip = endJoint.get();
  if (!tip) return 0.0f;
  const engine::Vector3 a = tip->transform()->position(), b = transform()->position();
  return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

void IORobotArm::Solve() {
  if (!rootJoint || !endJoint) return;
  for (int i = 0; i < maxIterations; ++i) {
    // Stops as soon as the tip is close enough, so a resting arm does not keep twitching.
    if (TipDistance() <= threshold) return;
    // Goes from root to tip, turning each joint at once, so the next one measures from the new
    // pose.
    for (Joint* j = rootJoint.get(); j; j = j->childJoint.get()) {
      const float before = TipDistance();
      // Finds the slope by trial: nudge the joint by 0.01, measure, undo the nudge. If the
      // distance grows from 2 to 2.005 the slope is 0.5, and at speed 5 the joint turns by -2.5,
      // the way that shortens the distance.
      j->Rotate(kSlopeStep);
      const float after = TipDistance();
      j->Rotate(-kSlopeStep);
      const float slope = (after - before) / kSlopeStep;
      j->Rotate(speed * -slope);
    }
  }
}

engine::Vector3 IORobotArm::OnPositionUpdate(engine::Vector3 p) {
  engine::Transform* aim = laserLookAtTransform.get();
  engine::BoxCollider2D* box = area.get();
  if (aim && box) {
    const engine::Bounds b = box->bounds();
    engine::Vector3 a = aim->position();
    a.x = engine::Mathf::Clamp(p.x, b.min().x, b.max().x);
    // The aim takes the finger's x directly but only a quarter of its vertical step: 0.4 up moves
    // it 0.1. The step is measured from the present position, so this must run before the new one
    // is applied.
    a.y = engine::Mathf::Clamp(a.y + (p.y - transform()->position().y) * kAimFollow, b.min().y, b.max().y);
    aim->SetPosition(a);
    if (engine::LineRenderer* l = lineRenderer.get(); l && l->positionCount() >= 2) {
      // The beam's far end is point 1, written in whichever space the line uses, with its own
      // depth kept.
      engine::Vector3 local = l->useWorldSpace() ? a : l->transform()->InverseTransformPoint(a);
      local.z = l->GetPosition(1).z;
      l->SetPosition(1, local);
    }
  }
  return Core::IObject::OnPositionUpdate(p);
}

void IORobotArm::IUpdate() {
  // The grip follows the finger as any held object does.
  Core::IObject::IUpdate();
  // Heal owns the arm until it clears this flag.
  if (_isTargetAcquired) return;
  engine::AudioSource* sound = audioSource.get();
  if (!IsSelected()) {
    if (engine::Transform* laser = laserTransform.get()) SetPosition(laser->position());
    ShowBeam(false);
    if (sound && sound->isPlaying()) sound->Stop();
  } else {
    Solve();
    ShowBeam(true);
    // Started only when silent, or the sound would restart every frame.
    if (sound && !sound->isPlaying()) sound->Play();
  }
  engine::Transform* laser = laserTransform.get();
  engine::Transform* aim = laserLookAtTransform.get();
  if (laser && aim) {
    const engine::Vector3 d = aim->position() - laser->position();
    const float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    // Turns part of the way each frame, about 8% at 0.016 s; an aim point straight above gives 90
    // degrees.
    laser->SetRotation(engine::Quaternion::Slerp(laser->rotation(), engine::Quaternion::Euler(0, 0, angle),
                                                 engine::Time::deltaTime() * kLaserTurnRate));
  }
  engine::BoxCollider2D* stone = stoneCollider.get();
  // Heal deactivates the stone, so a burnt one cannot be hit again until it is made active.
  if (character && aim && stone && stone->gameObject()->activeInHierarchy() &&
      stone->OverlapPoint({aim->position().x, aim->position().y})) {
    // Set for as long as Heal runs, which undoes it.
    isStatic = true;
    _isTargetAcquired = true;
    if (sound) sound->Stop();
    const engine::Vector3 c = stone->bounds().center;
    // Centres the beam on the stone, keeping the aim point's depth.
    aim->SetPosition({c.x, c.y, aim->position().z});
    _healTimer = 0;
    StartCoroutine(Heal());
  }
}

engine::Routine IORobotArm::Heal() {
  // Ends early if the patient is cleared. The cast below then gives null and no complaint is
  // checked, but the beam, stone and flags are still put back.
  while (character && _healTimer < kHealSeconds) {
    _healTimer += engine::Time::deltaTime();
    co_await engine::Wait::NextFrame();
  }
  if (auto* patient = dynamic_cast<CharacterBehaviour*>(character.get()))
    if (ThoughtBehaviour* t = patient->thought.get()) t->CheckThought(Thought::MriScan);
  ShowBeam(false);
  if (engine::BoxCollider2D* stone = stoneCollider.get()) stone->gameObject()->SetActive(false);
  _isTargetAcquired = false;
  isStatic = false;
  _healTimer = 0;
}

void IORobotArm::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("rootJoint", rootJoint);
  f.ref("endJoint", endJoint);
  f("threshold", threshold);
  f("speed", speed);
  f("maxIterations", maxIterations);
  f.ref("laserTransform", laserTransform);
  f.ref("laserLookAtTransform", laserLookAtTransform);
  f.ref("area", area);
  f.ref("stoneCollider", stoneCollider);
  f.ref("lineRenderer", lineRenderer);
  f.ref("audioSource", audioSource);
}

}  // namespace Game::Hospital
