/*
 * Replaces the toddler outfit's preview with two pictures, one open and one folded, and adds the
 * drawing board as a release target.
 */
#include "characters/wearables/wear/BabyTowel.h"

#include "library/Collider2DExtension.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Characters {

void BabyTowel::Init() {
  // Runs first so the drawing board is added on top of the outfit's own targets.
  BabyBodyWear::Init();
  onReleaseFilter.AddInteractors({Core::ID::DRAWINGBOARD});
}

void BabyTowel::SetMannequin() { ShowOpenLook(openStateSprite); }

void BabyTowel::Fold() { ShowFoldedLook(); }

void BabyTowel::SerializeFields(engine::Fields& f) {
  BabyBodyWear::SerializeFields(f);
  f.asset("openStateSprite", openStateSprite);
  f("brushScale", brushScale);
  f("paintOffset", paintOffset);
}

}  // namespace Game::Characters
