/*
 * Passes a tap on to the linked palette, which does the sliding itself.
 */
#include "characters/palette/MasterPaletteButton.h"

#include "characters/palette/MasterPalette.h"
#include "engine/scene/Fields.h"

namespace Game {

void MasterPaletteButton::Init() {
  IObject::Init();
  isStatic = true;
}

bool MasterPaletteButton::OnTap(engine::Vector2, int) {
  MasterPalette* p = palette.get();
  // Without a linked palette the tap is reported as not handled.
  if (!p) return false;
  p->TogglePalette();
  return true;
}

void MasterPaletteButton::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("palette", palette);
}

}  // namespace Game
