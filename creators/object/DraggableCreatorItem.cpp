/*
 * Carries a sticker from the item list to a design. SetData gives it a picture and touch boxes,
 * the pointer handlers draw it unmasked while it is held, and being accepted by a design turns
 * masking on. On release its parent decides: under a design it stays, anywhere else it shrinks and
 * destroys itself.
 */
#include "creators/object/DraggableCreatorItem.h"

#include "core/ID.h"
#include "creators/object/ObjectAsset.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/AssetLoader.h"
#include "library/Collider2DExtension.h"

namespace Game::inline Creators {

void DraggableCreatorItem::Init() {
  IObject::Init();
  id = Core::ID::DRAGGABLE;
  onReleaseFilter.AddInteractors({Core::ID::CREATOROBJECT});
  // A sticker sits right under the finger.
  elevationOffset = 0;
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void DraggableCreatorItem::SetData(const std::shared_ptr<CustomizableAsset>& asset) {
  auto* texture = dynamic_cast<TextureItemAsset*>(asset.get());
  if (!texture) return;
  spriteGuid = texture->spriteGuid;
  // SetData may run before Init, so the renderer is looked up here as well.
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (spriteRenderer) spriteRenderer->SetSprite(AssetLoader::LoadAssetByGUID<engine::Sprite>(spriteGuid));
  if (engine::BoxCollider2D* main = MainCollider()) {
    main->SetOffset(texture->boundsCenter);
    // Extents are half sizes: 0.4 x 0.3 gives a box of 0.8 x 0.6.
    main->SetSize({2 * texture->boundsExtents.x, 2 * texture->boundsExtents.y});
    // The touch and interactee colliders follow the main one, so the sticker is felt where it is
    // seen; one that is the main collider itself is skipped.
    for (engine::Collider2D* c : {TouchCollider(), InteracteeCollider()})
      if (c && c != main) Library::Collider2DExtension::CopyFrom(c, main);
  }
}

void DraggableCreatorItem::OnSelected() {
  // Held, it is drawn whole.
  if (spriteRenderer) spriteRenderer->SetMaskInteraction(engine::SpriteMaskInteraction::None);
  IObject::OnSelected();
}

Core::IObject* DraggableCreatorItem::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (spriteRenderer) spriteRenderer->SetMaskInteraction(engine::SpriteMaskInteraction::None);
  return IObject::OnPointerDown(worldPoint, pointerId);
}

bool DraggableCreatorItem::OnHandleInteractor(Core::IEntity* interactor) {
  // Only a design takes it, and then it is cut by the design's masks.
  if (!interactor || interactor->id != Core::ID::CREATOROBJECT) return false;
  // The base class can still refuse, and masking must not change then.
  if (!IObject::OnHandleInteractor(interactor)) return false;
  if (spriteRenderer) spriteRenderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
  return true;
}

void DraggableCreatorItem::OnReleased() {
  IObject::OnReleased();
  // Read after the base release, so the parent it leaves in place is the one that counts.
  Core::IEntity* holder = Parent();
  if (holder && holder->id == Core::ID::CREATOROBJECT) {
    if (spriteRenderer) spriteRenderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    return;
  }
  // A second release during the shrink must not start another coroutine, or both would go on to
  // destroy the node.
  if (!shrinking_) StartCoroutine(StickerScaleLerp());
}

engine::Routine DraggableCreatorItem::StickerScaleLerp() {
  shrinking_ = true;
  // Nothing can pick it up again while it goes.
  for (engine::Collider2D* c : GetComponents<engine::Collider2D>()) c->SetEnabled(false);
  const engine::Vector3 start = transform()->localScale();
  float t = 0;
  for (;;) {
    // At 5 per second a frame time of 0.05 s takes t through 0.25, 0.5, 0.75 and 1. The clamp
    // keeps a long frame from turning the scale negative.
    t = engine::Mathf::Clamp01(t + 5 * engine::Time::deltaTime());
    // Scaled from the starting size, not the current one, so the shrink is linear.
    transform()->SetLocalScale(start * (1 - t));
    if (t >= 1) break;
    co_await engine::Wait::NextFrame();
  }
  DestroySceneNode();
}

void DraggableCreatorItem::SetSortingOrder(int order) {
  if (spriteRenderer) spriteRenderer->SetSortingOrder(order);
}

void DraggableCreatorItem::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("spriteRenderer", spriteRenderer);
}

}  // namespace Game::inline Creators
