/*
 * Models a syringe that is either empty or full, with timed moves between the two. Hover entry
 * over a pet starts a draw, and hovering over a bottle while full starts an emptying. Each move
 * sets busy_, scales the liquid and changes isEmpty only in its completion callback, so repeated
 * hover calls cannot restart it.
 */
#include "hospital/IOSimpleInjection.h"

#include "characters/PetBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IOBottle.h"

namespace Game::inline Hospital {

namespace {
const engine::Color kBlood{1, 0, 0, 1};
}

void IOSimpleInjection::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({Core::ID::PETCHARACTER, Core::ID::BOTTLE});
  if (engine::SpriteRenderer* r = liquidFiller.get()) r->SetColor(kBlood);
}

void IOSimpleInjection::Tilt(float degrees) { engine::DOLocalRotate(transform(), {0, 0, degrees}, kTiltSeconds); }

void IOSimpleInjection::PlaySound() {
  if (engine::AudioSource* s = audioSource.get()) s->Play();
}

void IOSimpleInjection::FillInjection() {
  if (!isEmpty || busy_) return;
  engine::Transform* liquid = liquidFillerTransform.get();
  busy_ = true;
  Tilt(kTiltDegrees);
  PlaySound();
  // The scaling may finish after the syringe is gone, so the callback holds a Ref and stops if
  // that has become null. Without a liquid transform it is called directly and the filling is
  // immediate.
  engine::Ref<IOSimpleInjection> self(this);
  auto done = [self] {
    IOSimpleInjection* s = self.get();
    if (!s) return;
    s->isEmpty = false;
    s->busy_ = false;
    s->Tilt(0);
  };
  if (!liquid) {
    done();
    return;
  }
  const engine::Vector3 sc = liquid->localScale();
  // Only y changes, with 1 as full and 0 as empty. Being linear over 2 seconds, a draw from 0
  // stands at 0.5 after one second.
  engine::DOScale(liquid, engine::Vector3{sc.x, 1, sc.z}, kDrawSeconds)->SetEase(engine::Ease::Linear)->OnComplete(done);
}

void IOSimpleInjection::EmptyTheInjection() {
  if (isEmpty || busy_) return;
  busy_ = true;
  Tilt(kTiltDegrees);
  engine::Ref<IOSimpleInjection> self(this);
  auto done = [self] {
    IOSimpleInjection* s = self.get();
    if (!s) return;
    s->Tilt(0);
    // Let go where it is, once, even with the finger still down.
    if (s->IsSelected()) s->LetGo();
    // The flags change only after LetGo, so a hover raised during the release still finds busy_
    // set and starts nothing. The count rises with each finished emptying, whether or not the
    // syringe was selected.
    ++s->selfReleases_;
    s->isEmpty = true;
    s->busy_ = false;
  };
  engine::Transform* liquid = liquidFillerTransform.get();
  if (!liquid) {
    done();
    return;
  }
  const engine::Vector3 sc = liquid->localScale();
  engine::DOScale(liquid, engine::Vector3{sc.x, 0, sc.z}, kEmptySeconds)->SetEase(engine::Ease::Linear)->OnComplete(done);
}

// A pet counts as handled even when the syringe is full and FillInjection does nothing. An empty
// syringe over a bottle falls through to the base class.
bool IOSimpleInjection::OnHoverEnter(Core::IEntity* interactor) {
  if (dynamic_cast<PetBehaviour*>(interactor)) {
    FillInjection();
    return true;
  }
  if (auto* bottle = dynamic_cast<IOBottle*>(interactor); bottle && !isEmpty) {
    EmptyTheInjection();
    bottle->FillCarrier(kBlood);
    return true;
  }
  return IOSimple::OnHoverEnter(interactor);
}

bool IOSimpleInjection::OnHover(Core::IEntity* interactor) {
  if (auto* bottle = dynamic_cast<IOBottle*>(interactor)) {
    // Only while blood is still going in.
    if (!isEmpty) {
      // isEmpty stays false until the scaling ends, so the first call starts the move and later
      // ones do nothing here, while the bottle is still given blood on each of them.
      EmptyTheInjection();
      bottle->FillCarrier(kBlood);
    }
    return true;
  }
  return IOSimple::OnHover(interactor);
}

void IOSimpleInjection::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("liquidFillerTransform", liquidFillerTransform);
  f.ref("liquidFiller", liquidFiller);
  f.ref("audioSource", audioSource);
}

}  // namespace Game::Hospital
