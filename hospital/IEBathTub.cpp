/*
 * Takes an object onto the bath's surface and, if it is a pet without the liquid effect, attaches
 * and starts that effect and makes the pet shiver twice: at once, then again after a short delay.
 */
#include "hospital/IEBathTub.h"

#include "characters/PetBehaviour.h"
#include "engine/scene/Fields.h"
#include "hospital/IOLiquidEffectHandler.h"

namespace Game::inline Hospital {

void IEBathTub::Shiver(PetBehaviour* pet) {
  if (!pet) return;
  pet->StopRandomAnimation();
  pet->StopPooping();
  pet->PlayAnimation(kShivering, AnimState::Shivering, true);
}

bool IEBathTub::OnHandleInteractee(Core::IObject* interactee) {
  if (!IECounterStandingSurface::OnHandleInteractee(interactee)) return false;
  auto* pet = dynamic_cast<PetBehaviour*>(interactee);
  // Other objects, pets that already carry the effect and an unset prefab still count as accepted;
  // they just skip the foam and the shiver.
  if (!pet || IOLiquidEffectHandler::FindOn(pet) || liquidEffectHandlerPrefab.empty()) return true;
  if (IOLiquidEffectHandler* effect = IOLiquidEffectHandler::CreateOn(pet, liquidEffectHandlerPrefab))
    effect->StartEffect();
  Shiver(pet);
  StartCoroutine(ShiverLater(pet));
  return true;
}

// Holds the pet by Ref because it can disappear during the wait.
engine::Routine IEBathTub::ShiverLater(engine::Ref<PetBehaviour> pet) {
  co_await engine::Wait::Seconds(kShiverDelay);
  // Still in the bath and not carried off.
  if (PetBehaviour* p = pet.get(); p && p->Parent() == this && !p->IsSelected()) Shiver(p);
}

void IEBathTub::SerializeFields(engine::Fields& f) {
  IECounterStandingSurface::SerializeFields(f);
  f("liquidEffectHandlerPrefab", liquidEffectHandlerPrefab);
}

}  // namespace Game::Hospital
