/*
 * Shows one plaster as a roll or as a hand, leg or face plaster by swapping the sprite of a single
 * renderer. SetParent brings the roll back whenever the new parent is not a character; the body
 * looks are chosen by separate calls. The touch shape is not part of that: RestoreTouchShape has
 * to be called to bring back the one Init remembered.
 */
#include "characters/wearables/wear/IOPlaster.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void IOPlaster::Init() {
  WearableItem::Init();
  onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND});
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // The touch area is the main collider unless the prefab has its own, so
  // the loose shape is remembered to come back to.
  if (auto* box = dynamic_cast<engine::BoxCollider2D*>(TouchCollider())) {
    looseSize_ = box->size();
    looseOffset_ = box->offset();
    looseShapeKnown_ = true;
  }
}

void IOPlaster::SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) {
  WearableItem::SetParent(newParent, parentTransform);
  SetLocalRotation(engine::Quaternion::identity());
  // A null parent counts as loose, and so does any entity whose id is not CHARACTER.
  if (!newParent || newParent->id != Core::ID::CHARACTER) {
    SetSortingOrder(0);
    Show(plasterRoll);
  }
}

void IOPlaster::SetSortingOrder(int order) {
  if (engine::SpriteRenderer* r = Renderer()) r->SetSortingOrder(order);
}

void IOPlaster::SetHandPlaster(PaletteObject*) { Show(handPlaster); }
void IOPlaster::SetLegPlaster(PaletteObject*) { Show(legPlaster); }
void IOPlaster::SetFacePlaster(PaletteObject*) { Show(facePlaster); }

void IOPlaster::RestoreTouchShape() {
  auto* box = dynamic_cast<engine::BoxCollider2D*>(TouchCollider());
  // Without a remembered shape, as before Init or with a touch collider that is no box, the
  // collider is left alone.
  if (!box || !looseShapeKnown_) return;
  box->SetSize(looseSize_);
  box->SetOffset(looseOffset_);
}

void IOPlaster::Show(const std::shared_ptr<engine::Sprite>& look) {
  // A look with no authored sprite keeps the current picture instead of blanking the plaster.
  if (engine::SpriteRenderer* r = Renderer(); r && look) r->SetSprite(look);
}

void IOPlaster::SerializeFields(engine::Fields& f) {
  WearableItem::SerializeFields(f);
  f.asset("handPlaster", handPlaster);
  f.asset("legPlaster", legPlaster);
  f.asset("facePlaster", facePlaster);
  f.asset("plasterRoll", plasterRoll);
}

}  // namespace Game::Characters
