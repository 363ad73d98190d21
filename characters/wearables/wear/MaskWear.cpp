/*
 * Swaps the mask's sprite between its worn and loose looks when told to; the mask does not track
 * by itself whether it is worn.
 */
#include "characters/wearables/wear/MaskWear.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void MaskWear::AppliedState() {
  // With no sprite authored for this state, the mask keeps the picture it has.
  if (engine::SpriteRenderer* r = Renderer(); r && appliedSprite) r->SetSprite(appliedSprite);
}

void MaskWear::UnappliedState() {
  if (engine::SpriteRenderer* r = Renderer(); r && unappliedSprite) r->SetSprite(unappliedSprite);
}

void MaskWear::SerializeFields(engine::Fields& f) {
  WearableItem::SerializeFields(f);
  f("height", height);
  f.asset("appliedSprite", appliedSprite);
  f.asset("unappliedSprite", unappliedSprite);
}

}  // namespace Game::Characters
