/*
 * Runs a tethered pair of pads that slide apart when selected and together when released, and that
 * shock a character while hovering over it. ShockFor chooses two animation names from what the
 * character is on: one to play now and one to return to, which OnHoverEnter keeps in lastState_
 * for OnHoverExit. Entry raises the shock layer's weight and sets isSpecialAnimation, and exit
 * undoes both, so each handled entry needs its exit.
 */
#include "hospital/IOShockPad.h"

#include "foundation/sound/SoundManager.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterState.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/CareHoverActions.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"

namespace Game::inline Hospital {

void IOShockPad::Init() {
  IORackTool::Init();
  id = Core::ID::SHOCKPAD;
  // Emptied after the base Init and before the add, leaving CHARACTER as the only entry.
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER});
  if (engine::Transform* l = leftPad.get()) l->SetLocalPosition(leftRestPosition);
  if (engine::Transform* r = rightPad.get()) r->SetLocalPosition(rightRestPosition);
  // The pad clip is set once here, so a hover only has to start and stop the source.
  if (engine::AudioSource* s = padAudioSource.get(); s && !padSound.empty())
    if (SoundManager* sm = SoundManager::Instance()) s->SetClip(sm->GetAudioClip(padSound));
}

// Only x is animated. The pads keep the y and z of their rest positions from Init, and those of
// the hold positions have no effect.
void IOShockPad::Slide(bool apart) {
  if (engine::Transform* l = leftPad.get()) engine::DOLocalMoveX(l, (apart ? leftHoldPosition : leftRestPosition).x, kSlideSeconds);
  if (engine::Transform* r = rightPad.get()) engine::DOLocalMoveX(r, (apart ? rightHoldPosition : rightRestPosition).x, kSlideSeconds);
}

void IOShockPad::OnSelected() {
  IORackTool::OnSelected();
  Slide(true);
}

void IOShockPad::OnReleased() {
  IORackTool::OnReleased();
  Slide(false);
}

// No parent, or no character at all, counts as standing. On a bed isVertical is tested before the
// orientation, so rightOriented matters only on a flat bed, where it gives RightSleepingShock and
// then SleepRight. Any parent other than a bed or chair yields two empty names, which the caller
// skips.
IOShockPad::Shock IOShockPad::ShockFor(CharacterBehaviour* c) {
  Core::IEntity* on = c ? c->Parent() : nullptr;
  if (!on) return {"StandingShock", "Stand"};
  if (auto* bed = dynamic_cast<IEBed*>(on)) {
    if (bed->isVertical) return {"StandingShock", "VerticalSleep"};
    return bed->rightOriented ? Shock{"RightSleepingShock", "SleepRight"} : Shock{"LeftSleepingShock", "SleepLeft"};
  }
  if (dynamic_cast<IOChair*>(on)) return {"StandingShock", CharacterState::GetRandomSitAnim(c->IsBoyCharacter())};
  return {};
}

bool IOShockPad::OnHoverEnter(Core::IEntity* interactor) {
  auto* c = dynamic_cast<CharacterBehaviour*>(interactor);
  if (!c) return IORackTool::OnHoverEnter(interactor);
  if (ThoughtBehaviour* t = c->thought.get()) t->CheckThought(Thought::ShockPad);
  engine::Animator* body = c->CharacterAnimator();
  if (body) body->SetLayerWeight(kShockLayer, 1);
  const Shock s = ShockFor(c);
  if (body && !s.animation.empty()) body->CrossFadeInFixedTime(s.animation, 0.1f);
  // An empty name leaves the earlier value in place. Since lastState_ starts as "Idle", the exit
  // has a state to trigger even if no shock has set one.
  if (!s.after.empty()) lastState_ = s.after;
  c->isSpecialAnimation = true;
  if (engine::Animator* a = animator.get()) a->Play("anim1");
  if (engine::AudioSource* p = padAudioSource.get()) p->Play();
  // The check for an empty list comes first, so an index is never drawn from a range with nothing
  // in it.
  if (engine::AudioSource* v = characterAudioSource.get(); v && !characterShockAudioClips.empty())
    if (SoundManager* sm = SoundManager::Instance()) {
      v->SetClip(sm->GetAudioClip(characterShockAudioClips[static_cast<size_t>(
          engine::Random::Range(0, static_cast<int>(characterShockAudioClips.size())))]));
      v->Play();
    }
  return true;
}

void IOShockPad::OnHoverExit(Core::IEntity* interactor) {
  auto* c = dynamic_cast<CharacterBehaviour*>(interactor);
  // Mirrors the test in OnHoverEnter: what the base class handled on entry it also handles on
  // exit, and the character's state is left untouched.
  if (!c) {
    IORackTool::OnHoverExit(interactor);
    return;
  }
  if (engine::Animator* body = c->CharacterAnimator()) {
    // The chair is looked up again here and a sitting animation drawn anew, so it may differ from
    // the one in lastState_. Elsewhere the saved state is triggered.
    if (dynamic_cast<IOChair*>(c->Parent())) body->CrossFadeInFixedTime(CharacterState::GetRandomSitAnim(c->IsBoyCharacter()), 0.2f);
    else body->SetTrigger(lastState_);
    body->SetLayerWeight(kShockLayer, 0);
  }
  c->isSpecialAnimation = false;
  if (engine::Animator* a = animator.get()) a->Play("anim0");
  if (engine::AudioSource* p = padAudioSource.get()) p->Stop();
  if (engine::AudioSource* v = characterAudioSource.get()) v->Stop();
}

void IOShockPad::SerializeFields(engine::Fields& f) {
  IORackTool::SerializeFields(f);
  f("leftHoldPosition", leftHoldPosition);
  f("rightHoldPosition", rightHoldPosition);
  f("leftRestPosition", leftRestPosition);
  f("rightRestPosition", rightRestPosition);
  f.ref("leftPad", leftPad);
  f.ref("rightPad", rightPad);
  f.ref("animator", animator);
  f.ref("padAudioSource", padAudioSource);
  f.ref("characterAudioSource", characterAudioSource);
  f("padSound", padSound);
  f("characterShockAudioClips", characterShockAudioClips);
}

}  // namespace Game::Hospital
