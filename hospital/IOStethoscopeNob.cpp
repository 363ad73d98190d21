/*
 * Keeps a small piece attached to a stethoscope and plays a sound while it is held on a target.
 * _isHanging records which of two local positions it belongs in; IUpdate compares it with OnAdult
 * and moves the piece when they differ. Dragging is limited to moveRadius around the stethoscope,
 * and letting go ends the hover and sends the piece back.
 */
#include "hospital/IOStethoscopeNob.h"

#include <cmath>

#include "characters/CharacterBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/IORackTool.h"
#include "characters/wearables/wear/IOStethoscope.h"

namespace Game::inline Hospital {

void IOStethoscopeNob::Init() {
  IObject::Init();
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER});
}

bool IOStethoscopeNob::OnAdult() const {
  const IOStethoscope* s = stethoscope.get();
  return s && dynamic_cast<CharacterBehaviour*>(s->Parent()) != nullptr;
}

void IOStethoscopeNob::SetHanging(bool hanging) {
  _isHanging = hanging;
  IOStethoscope* s = stethoscope.get();
  if (!s) return;
  // Parented before the move because both target positions are local to the stethoscope.
  SetParent(s, s->transform());
  engine::DOLocalMove(transform(), hanging ? hangPosition : initialRestPosition, kBackSeconds);
}

engine::Vector3 IOStethoscopeNob::OnPositionUpdate(engine::Vector3 p) {
  if (IOStethoscope* s = stethoscope.get()) p = IORackTool::Tethered(p, s->transform()->position(), moveRadius, false);
  return IObject::OnPositionUpdate(p);
}

void IOStethoscopeNob::IUpdate() {
  IObject::IUpdate();
  IOStethoscope* s = stethoscope.get();
  // A held piece is left to the hand. If the wearer changes meanwhile, _isHanging is corrected by
  // the first update after release.
  if (!s || IsSelected()) return;
  // Put on or taken off a patient, the piece follows.
  if (OnAdult() != _isHanging) {
    SetHanging(OnAdult());
    return;
  }
  const engine::Vector3 p = transform()->position(), a = s->transform()->position();
  // Catches a piece parented elsewhere once the stethoscope is too far off. With radius 6, an
  // offset of (5, 4) is about 6.4 and brings it back, while (4, 4) is about 5.7 and does not.
  if (Parent() && Parent() != s && std::hypot(p.x - a.x, p.y - a.y) > moveRadius) SetHanging(_isHanging);
}

void IOStethoscopeNob::OnReleased() {
  // Ending the hover here stops the sound, which would otherwise play on after the piece is let
  // go.
  if (Core::IEntity* h = hoverInteractor.get()) {
    OnHoverExit(h);
    hoverInteractor = nullptr;
  }
  SetHanging(_isHanging);
}

bool IOStethoscopeNob::OnHoverEnter(Core::IEntity*) {
  if (!OnAdult()) return false;
  if (engine::AudioSource* a = audioSource.get()) a->Play();
  return true;
}

void IOStethoscopeNob::OnHoverExit(Core::IEntity*) {
  if (engine::AudioSource* a = audioSource.get()) a->Stop();
}

void IOStethoscopeNob::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("stethoscope", stethoscope);
  f.ref("audioSource", audioSource);
  f("initialRestPosition", initialRestPosition);
  f("hangPosition", hangPosition);
  f("moveRadius", moveRadius);
}

}  // namespace Game::Hospital
