/*
 * Puts a band-aid's drawing order back when it comes loose: Init notes the renderer's order, and
 * SetParent restores it under any parent that is not a character.
 */
#include "characters/wearables/wear/BandAid.h"

#include "engine/render/SpriteRenderer.h"

namespace Game::inline Characters {

void BandAid::Init() {
  WearableItem::Init();
  // A hand does not hold it; it goes straight onto the character.
  onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND});
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (engine::SpriteRenderer* r = Renderer()) originalSortingOrder_ = r->sortingOrder();
}

void BandAid::SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) {
  WearableItem::SetParent(newParent, parentTransform);
  SetLocalRotation(engine::Quaternion::identity());
  // Under a character the order is left as it is, for the place to set.
  if (!newParent || newParent->id != Core::ID::CHARACTER) SetSortingOrder(originalSortingOrder_);
}

void BandAid::SetSortingOrder(int order) {
  if (engine::SpriteRenderer* r = Renderer()) r->SetSortingOrder(order);
}

}  // namespace Game::Characters
