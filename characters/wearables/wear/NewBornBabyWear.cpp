/*
 * Shows the suit folded at rest and as a shirt during a drag, and limits who may receive it. Each
 * override runs the IOSimple step first and then sets the sprite.
 */
#include "characters/wearables/wear/NewBornBabyWear.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void NewBornBabyWear::Init() {
  IOSimple::Init();
  id = Core::ID::NEW_BORN_BABY_WEAR;
  // Takes hands out of the release targets and adds the new-born.
  onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND});
  onReleaseFilter.AddInteractors({Core::ID::NEW_BORN_BABY_CHARACTER});
  if (engine::SpriteRenderer* r = Renderer()) r->SetSprite(folded);
}

void NewBornBabyWear::OnSelected() {
  IOSimple::OnSelected();
  if (engine::SpriteRenderer* r = Renderer()) r->SetSprite(shirt);
}

void NewBornBabyWear::OnReleased() {
  IOSimple::OnReleased();
  // Folds again wherever the suit was let go.
  if (engine::SpriteRenderer* r = Renderer()) r->SetSprite(folded);
}

void NewBornBabyWear::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.asset("folded", folded);
  f.asset("shirt", shirt);
}

}  // namespace Game::Characters
