/*
 * Hooks a collar onto a pet by parenting it directly to the neck, and leaves other interactors to
 * the base class.
 */
#include "characters/wearables/wear/PetNeckWear.h"

#include "characters/PetBehaviour.h"
#include "engine/core/SceneObject.h"

namespace Game::inline Characters {

bool PetNeckWear::OnHandleInteractor(Core::IEntity* interactor) {
  auto* pet = dynamic_cast<PetBehaviour*>(interactor);
  if (!pet) return WearableItem::OnHandleInteractor(interactor);
  engine::Transform* neck = pet->neckWearParent.get();
  if (!neck) neck = pet->transform();
  // Only direct children of the neck are searched, and a collar found there refuses this one
  // before anything has moved.
  for (engine::Transform* c : neck->children())
    if (c->gameObject()->GetComponent<PetNeckWear>()) return false;
  SetParent(pet, neck);
  // Position and scale are local, so they must be set after the parent changes.
  transform()->SetLocalPosition({0, 0, -0.05f});
  transform()->SetLocalScale({1, 1, 1});
  return true;
}

void PetNeckWear::SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) {
  WearableItem::SetParent(newParent, parentTransform);
  transform()->SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace Game::Characters
