/*
 * Makes a rack tool run while it is held, and uses hovering to treat a mouth. OnSelected starts
 * the effects and swaps in the hover shape, and OnReleased undoes both. Between them the hover
 * methods open the mouth on entry and close it on exit, which is also where the patient's dental
 * thought is checked.
 */
#include "hospital/IODentalMachineTool.h"

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterMouth.h"
#include "characters/ThoughtBehaviour.h"
#include "library/Collider2DExtension.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/CareHoverActions.h"

namespace Game::inline Hospital {

void IODentalMachineTool::Init() {
  IORackTool::Init();
  id = Core::ID::DENTALMACHINETOOL;
  // Whatever release targets the base class set up are dropped first, leaving the mouth as the one
  // added here.
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER_MOUTH});
  if (engine::AudioSource* s = audioSource.get()) s->Stop();
}

void IODentalMachineTool::OnSelected() {
  IORackTool::OnSelected();
  // Only the interactee collider changes; the main one keeps its shape, which is what OnReleased
  // copies back.
  if (hoverCollider) Library::Collider2DExtension::CopyFrom(InteracteeCollider(), hoverCollider.get());
  engine::DOLocalRotate(transform(), {0, 0, kTiltDegrees}, kTiltSeconds);
  if (engine::Animator* a = animator.get()) a->Play("anim1");
  if (engine::ParticleSystem* p = hoverParticle.get()) p->Play();
  if (engine::AudioSource* s = audioSource.get()) s->Play();
}

void IODentalMachineTool::OnReleased() {
  if (MainCollider()) Library::Collider2DExtension::CopyFrom(InteracteeCollider(), MainCollider());
  engine::DOLocalRotate(transform(), {0, 0, 0}, kTiltSeconds);
  if (engine::Animator* a = animator.get()) a->Play("anim0");
  if (engine::ParticleSystem* p = hoverParticle.get()) p->Stop();
  IORackTool::OnReleased();
  if (engine::AudioSource* s = audioSource.get()) s->Stop();
}

bool IODentalMachineTool::OnHoverEnter(Core::IEntity* interactor) {
  auto* mouth = dynamic_cast<CharacterMouth*>(interactor);
  if (!mouth) return false;
  mouth->OpenMouth(this);
  return true;
}

bool IODentalMachineTool::OnHover(Core::IEntity* interactor) { return dynamic_cast<CharacterMouth*>(interactor) != nullptr; }

void IODentalMachineTool::OnHoverExit(Core::IEntity* interactor) {
  auto* mouth = dynamic_cast<CharacterMouth*>(interactor);
  if (!mouth) return;
  mouth->CloseMouth(this);
  // The check asks for no minimum time over the mouth; when OwnerAdult finds nobody, or there is
  // no thought, it is skipped.
  CharacterBehaviour* c = OwnerAdult(mouth);
  if (ThoughtBehaviour* t = c ? c->thought.get() : nullptr) t->CheckThought(Thought::DentalCheckup);
}

void IODentalMachineTool::SerializeFields(engine::Fields& f) {
  IORackTool::SerializeFields(f);
  f.ref("animator", animator);
  f.ref("hoverParticle", hoverParticle);
  f.ref("audioSource", audioSource);
  f.ref("hoverCollider", hoverCollider);
}

}  // namespace Game::Hospital
