/*
 * Dries one pet at a time, driven by the cabinet's door. OnHandleInteractee records the pet, the
 * door's closed state calls StartDrying, and a timed routine ends in EnableInteraction, which
 * frees the door and puts the pet back to idle. The pet reference and the running routine are the
 * shared state: without a pet, or during a run, closing the door does nothing.
 */
#include "hospital/IEPetDryerArea.h"

#include "characters/PetBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "hospital/IOLiquidEffectHandler.h"
#include "objects/IOAnimatedDoor.h"

namespace Game::inline Hospital {

void IEPetDryerArea::Init() {
  // A non-zero id means already listening, so a repeated Init adds no second callback.
  if (IOAnimatedDoor* door = animatedDoor.get(); door && !doorListener_)
    doorListener_ = door->AddOnTapped([this](int state) { DoorStateChanged(state); });
  IECounterStandingSurface::Init();
}

void IEPetDryerArea::OnDestroy() {
  // The callback holds a bare pointer to this object, so it must be removed before the object
  // goes.
  if (IOAnimatedDoor* door = animatedDoor.get(); door && doorListener_) door->RemoveOnTapped(doorListener_);
  doorListener_ = 0;
  IECounterStandingSurface::OnDestroy();
}

bool IEPetDryerArea::OnHandleInteractee(Core::IObject* interactee) {
  // Refuses a second pet while one is inside, and anything whose bottom is below the surface's
  // own.
  if (!interactee || interactee->Bottom() < Bottom() || pet.get()) return false;
  auto* newcomer = dynamic_cast<PetBehaviour*>(interactee);
  if (!newcomer) return false;
  // The base surface must accept the pet before it is recorded, otherwise the door could start
  // drying a pet that is not inside.
  if (!IECounterStandingSurface::OnHandleInteractee(interactee)) return false;
  pet = newcomer;
  newcomer->StopRandomAnimation();
  if (engine::ParticleSystem* fx = effect.get()) fx->Play();
  return true;
}

void IEPetDryerArea::OnChildRemoved(Core::IEntity* child) {
  // The null test matters: with no pet recorded, a null child would otherwise match.
  if (child && child == static_cast<Core::IEntity*>(pet.get())) {
    pet = nullptr;
    if (engine::ParticleSystem* fx = effect.get()) fx->Stop();
  }
  IECounterStandingSurface::OnChildRemoved(child);
}

void IEPetDryerArea::DoorStateChanged(int state) {
  if (state == kDoorClosed) StartDrying();
}

void IEPetDryerArea::SetDoorInteractive(bool on) {
  if (IOAnimatedDoor* door = animatedDoor.get())
    if (engine::Collider2D* touch = door->TouchCollider()) touch->SetEnabled(on);
}

void IEPetDryerArea::StartDrying() {
  PetBehaviour* p = pet.get();
  // A second start during a run would restart the sound and animation and set a second timer.
  if (!p || drying_.IsRunning()) return;
  if (engine::AudioSource* a = audioSource.get()) a->Play();
  if (engine::Animator* a = dryerAnimator.get()) a->Play("drying");
  SetDoorInteractive(false);
  // Cleaning begins with the drying, while the effects are destroyed 0.5 seconds after it ends,
  // about 4.5 seconds from here.
  for (IOLiquidEffectHandler* e : p->GetComponentsInChildren<IOLiquidEffectHandler>(true)) e->CleanLiquidEffect();
  drying_ = StartCoroutine(DryingRoutine());
}

engine::Routine IEPetDryerArea::DryingRoutine() {
  co_await engine::Wait::Seconds(kDryingSeconds);
  EnableInteraction();
}

// Resets the animation, door and sound before looking for the pet, so the cabinet becomes usable
// again even if the pet left during the drying.
void IEPetDryerArea::EnableInteraction() {
  if (engine::Animator* a = dryerAnimator.get()) a->Play("idle");
  SetDoorInteractive(true);
  if (engine::AudioSource* a = audioSource.get()) a->Stop();
  PetBehaviour* p = pet.get();
  if (!p) return;
  // Each kind of pet goes back to its own idle.
  p->PlayAnimation("Idle", AnimState::None, true);
  for (IOLiquidEffectHandler* e : p->GetComponentsInChildren<IOLiquidEffectHandler>(true))
    e->DestroyWithDelay(kEffectDestroyDelay);
}

void IEPetDryerArea::SerializeFields(engine::Fields& f) {
  IECounterStandingSurface::SerializeFields(f);
  f.ref("animatedDoor", animatedDoor);
  f.ref("dryerAnimator", dryerAnimator);
  f.ref("effect", effect);
  f.ref("audioSource", audioSource);
}

}  // namespace Game::Hospital
