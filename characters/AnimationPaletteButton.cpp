/*
 * Turns a tap into the no-argument TogglePalette() of the palette it refers to; without a palette
 * OnTap returns false and nothing changes.
 */
#include "characters/AnimationPaletteButton.h"

#include "characters/AnimationPalette.h"
#include "engine/scene/Fields.h"

namespace Game {

void AnimationPaletteButton::Init() {
  IObject::Init();
  isStatic = true;
}

bool AnimationPaletteButton::OnTap(engine::Vector2, int) {
  AnimationPalette* p = palette.get();
  if (!p) return false;
  p->TogglePalette();
  return true;
}

void AnimationPaletteButton::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("palette", palette);
}

}  // namespace Game
