/*
 * Drives a handle tethered to a fixed point, initPos, which Init records once and from which the
 * reach limit and the trip home are measured. While dragged, OnPositionUpdate limits the point,
 * OnMoved stores the movement and IUpdate turns the handle from it and redraws the hose. Hovering
 * over a character swaps the looping sound and fills the display; leaving undoes both. One audio
 * source serves both loops, so starting one ends the other.
 */
#include "hospital/IORopeHandle.h"

#include <cmath>

#include "core/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/sound/SoundManager.h"
#include "objects/DigitDisplay.h"

namespace Game::inline Hospital {

namespace {
// Gives the z rotation that points local up along the vector. Up (0, 1) gives 0 degrees and (1, 0)
// gives atan2(-1, 0), which is -90, a clockwise quarter turn; 57.29578 turns radians into degrees.
engine::Quaternion UpAlong(engine::Vector2 up) {
  const float degrees = std::atan2(-up.x, up.y) * 57.29578f;
  return engine::Quaternion::Euler(0, 0, degrees);
}
}  // namespace

void IORopeHandle::Init() {
  Core::IObject::Init();
  initPos = transform()->position();
  SetLocalRotationLerped(engine::Quaternion::Euler(idleRotation.x, idleRotation.y, idleRotation.z));
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER});
  // An authored parent wins; otherwise the parent at start is remembered as the holder to go back
  // to.
  if (!parent) parent = transform()->parent();
  audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->SetPlayOnAwake(false);
  audioSource->Stop();
  DrawHose();
}

std::string IORopeHandle::Reading() const {
  const DigitDisplay* t = textMeshPro.get();
  return t ? t->text() : "";
}

// Swaps the clip on the shared source. The old sound is stopped first, so when no clip is found
// the handle falls silent instead of going on with the old loop.
void IORopeHandle::Loop(const std::string& sound) {
  engine::AudioSource* a = audioSource.get();
  SoundManager* sounds = SoundManager::Instance();
  if (!a || !sounds) return;
  a->Stop();
  a->SetClip(sounds->GetAudioClip(sound));
  a->SetLoop(true);
  if (a->clip()) a->Play();
}

void IORopeHandle::StopEffects() {
  if (engine::ParticleSystem* p = particle.get()) p->Stop();
  if (engine::AudioSource* a = audioSource.get()) a->Stop();
}

Core::IObject* IORopeHandle::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  Loop(dragSound);
  return Core::IObject::OnPointerDown(worldPoint, pointerId);
}

engine::Vector3 IORopeHandle::OnPositionUpdate(engine::Vector3 p) {
  // The hose holds it: a point out of reach is pulled back onto the circle.
  const engine::Vector2 d{p.x - initPos.x, p.y - initPos.y};
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // With a reach of 3 and rest at (0, 0), the point (6, 8) has length 10, so k is 0.3 and the
  // handle lands on (1.8, 2.4). Testing length > 0 keeps the division defined even for a negative
  // pipeLength.
  if (length > pipeLength && length > 0) {
    const float k = pipeLength / length;
    p = {initPos.x + d.x * k, initPos.y + d.y * k, initPos.z};
  }
  return Core::IObject::OnPositionUpdate(p);
}

void IORopeHandle::OnMoved(engine::Vector2 moveVector) {
  Core::IObject::OnMoved(moveVector);
  move = moveVector;
}

void IORopeHandle::IUpdate() {
  Core::IObject::IUpdate();
  // The squared length is compared, which avoids a root: 0.0005 is a movement of about 0.022
  // units. Smaller jitters have no useful direction and leave the rotation alone.
  if (IsSelected() && move.x * move.x + move.y * move.y > kTurnThreshold) {
    tiltRotation = UpAlong(flipRotation ? engine::Vector2{-move.x, -move.y} : move);
    // Each frame closes a fifth of what is left of the turn, so the handle eases into the
    // direction and the pace follows the frame rate.
    SetLocalRotation(engine::Quaternion::Lerp(LocalRotation(), tiltRotation, kTurnFollow));
  }
  // Redrawn whether or not the handle is held, so the hose also follows it on its way home.
  DrawHose();
}

void IORopeHandle::DrawHose() {
  engine::LineRenderer* line = hose.get();
  if (!line) return;
  const engine::Vector3 from = line->transform()->position(), to = transform()->position();
  // The middle point lies halfway across and 0.4 below the lower end, which makes the hose sag:
  // ends at heights 2 and 1 put it at 0.6.
  line->SetPositions({from, {(from.x + to.x) / 2, std::min(from.y, to.y) - 0.4f, from.z}, to});
}

bool IORopeHandle::OnHoverEnter(Core::IEntity* interactor) {
  if (!interactor || interactor->id != Core::ID::CHARACTER) return Core::IObject::OnHoverEnter(interactor);
  if (engine::ParticleSystem* p = particle.get()) {
    p->Play();
    Loop(hoverSound);
  }
  // The flag keeps one reading for the whole visit; entering again before an exit does not draw a
  // new number. It is set only when there is a display to write on.
  if (!isTemperatureShowing)
    if (DigitDisplay* t = textMeshPro.get()) {
      t->SetText(std::to_string(engine::Random::Range(kLowestReading, kHighestReading + 1)));
      engine::DOColor(t, engine::Color(1, 0, 0, 1), kColourTime);
      isTemperatureShowing = true;
    }
  return true;
}

void IORopeHandle::OnHoverExit(Core::IEntity* interactor) {
  if (!interactor || interactor->id != Core::ID::CHARACTER) {
    Core::IObject::OnHoverExit(interactor);
    return;
  }
  if (engine::ParticleSystem* p = particle.get()) p->Stop();
  // The handle can leave a character while still being dragged, so the drag loop takes over again
  // from the hover loop.
  Loop(dragSound);
  if (DigitDisplay* t = textMeshPro.get()) {
    engine::DOColor(t, engine::Color::black(), kColourTime);
    t->SetText(kNoReading);
  }
  isTemperatureShowing = false;
}

Core::IObject* IORopeHandle::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  if (engine::Transform* p = parent.get()) transform()->SetParent(p, true);
  MoveTo(initPos, Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, 3 * engine::Time::deltaTime()));
  SetLocalRotationLerped(engine::Quaternion::Euler(idleRotation.x, idleRotation.y, idleRotation.z));
  return Core::IObject::OnPointerUp(worldPoint, pointerId);
}

void IORopeHandle::OnReleased() {
  // It is never put down anywhere: it leaves whoever it was over and goes home.
  if (Core::IEntity* over = hoverInteractor.get()) OnHoverExit(over);
  hoverInteractor = nullptr;
  StopEffects();
  if (engine::Transform* p = parent.get()) transform()->SetParent(p, true);
  MoveTo(initPos);
}

void IORopeHandle::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("parent", parent);
  f("pipeLength", pipeLength);
  f("idleRotation", idleRotation);
  f("flipRotation", flipRotation);
  f.ref("particle", particle);
  f.ref("textMeshPro", textMeshPro);
  f("hoverSound", hoverSound);
  f("dragSound", dragSound);
  f.ref("hose", hose);
}

}  // namespace Game::Hospital
