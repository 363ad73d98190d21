/*
 * Extends the outfit behaviour with wiping and drying, both driven by the hover callbacks.
 * Entering a wipe surface sets the brush and each hover rubs once, while entering a pet runs
 * DryPet. driedPet_ remembers the pet already handled, so repeated hovers do nothing until the
 * towel leaves it, meets something else, or is picked up or released.
 */
#include "characters/wearables/wear/IOTowel.h"

#include "characters/PetBehaviour.h"
#include "library/Collider2DExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "characters/wearables/wear/ILiquidEffect.h"
#include "characters/wearables/wear/IWipeSurface.h"

namespace Game::inline Characters {

void IOTowel::Init() {
  BodyWear::Init();
  onReleaseFilter.AddInteractors({Core::ID::DRAWINGBOARD, Core::ID::PETCHARACTER, Core::ID::TOWELHANGER});
}

void IOTowel::SetMannequin() { ShowOpenLook(openStateSprite); }

void IOTowel::Fold() { ShowFoldedLook(); }

void IOTowel::OnSelected() {
  driedPet_ = nullptr;
  BodyWear::OnSelected();
}

void IOTowel::OnReleased() {
  driedPet_ = nullptr;
  BodyWear::OnReleased();
}

void IOTowel::OnMoved(engine::Vector2 moveVector) {
  // The overlap is tested before the base handles the move, so a pet the towel has left can be
  // dried again if that move brings it back.
  if (PetBehaviour* pet = driedPet_.get(); pet && !IsOverlapAABB(pet)) driedPet_ = nullptr;
  BodyWear::OnMoved(moveVector);
}

int IOTowel::DryPet(PetBehaviour* pet) {
  if (!pet || pet == driedPet_.get()) return 0;
  // Remembered even when no effect is found, so a dry pet is not searched again on each hover.
  driedPet_ = pet;
  int dried = 0;
  for (ILiquidEffect* effect : pet->GetComponentsInChildren<ILiquidEffect>(true)) {
    effect->Clean();
    // Clean runs at once, but the object lives on for kDryDestroyDelay seconds.
    if (auto* c = dynamic_cast<engine::Component*>(effect)) engine::Destroy(c->gameObject(), kDryDestroyDelay);
    ++dried;
  }
  if (dried > 0) pet->PlayAnimation("Idle", AnimState::None);
  return dried;
}

bool IOTowel::OnHoverEnter(Core::IEntity* interactor) {
  auto* pet = dynamic_cast<PetBehaviour*>(interactor);
  if (pet != driedPet_.get()) driedPet_ = nullptr;
  if (auto* surface = dynamic_cast<IWipeSurface*>(interactor)) surface->BeginWipe(brushScale);
  if (pet) DryPet(pet);
  return BodyWear::OnHoverEnter(interactor) || (interactor && interactor->id == Core::ID::DRAWINGBOARD);
}

bool IOTowel::OnHover(Core::IEntity* interactor) {
  if (auto* surface = dynamic_cast<IWipeSurface*>(interactor)) {
    const engine::Vector3 p = Position();
    // A towel at (2, 1) with paintOffset (0.5, -0.25) rubs at (2.5, 0.75).
    surface->WipeAt({p.x + paintOffset.x, p.y + paintOffset.y});
    return true;
  }
  return BodyWear::OnHover(interactor);
}

void IOTowel::SerializeFields(engine::Fields& f) {
  BodyWear::SerializeFields(f);
  f.asset("openStateSprite", openStateSprite);
  f("brushScale", brushScale);
  f("paintOffset", paintOffset);
}

}  // namespace Game::Characters
