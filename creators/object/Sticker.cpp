/*
 * Changes a sticker's mask and sorting order as it is picked up, accepted and let go. A press
 * lifts the mask and raises the order, acceptance by an interactor restores the mask, and release
 * lowers the order again.
 */
#include "creators/object/Sticker.h"

#include "core/ID.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Creators {

void Sticker::Init() {
  DraggableCreatorItem::Init();
  onReleaseFilter.AddInteractors({Core::ID::CREATOROBJECT});
}

Core::IObject* Sticker::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (spriteRenderer) spriteRenderer->SetMaskInteraction(engine::SpriteMaskInteraction::None);
  SetSortingOrder(heldSortingOrder);
  return IObject::OnPointerDown(worldPoint, pointerId);
}

bool Sticker::OnHandleInteractor(Core::IEntity* interactor) {
  if (spriteRenderer) spriteRenderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
  return DraggableCreatorItem::OnHandleInteractor(interactor);
}

void Sticker::OnReleased() {
  // The base release may destroy this sticker, so the token is taken before the call and checked
  // after it; without that check the last line could touch a dead object.
  const std::weak_ptr<bool> life = LifeToken();
  DraggableCreatorItem::OnReleased();
  // Dropped anywhere but on a design it is gone (or going).
  if (auto alive = life.lock(); alive && *alive) SetSortingOrder(restSortingOrder);
}

void Sticker::SerializeFields(engine::Fields& f) {
  DraggableCreatorItem::SerializeFields(f);
  f("heldSortingOrder", heldSortingOrder);
  f("restSortingOrder", restSortingOrder);
}

}  // namespace Game::inline Creators
