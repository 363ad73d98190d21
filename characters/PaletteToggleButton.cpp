/*
 * Marks itself static and passes a tap to the linked palette; the tap counts as used only if a
 * palette is set and accepts the message.
 */
#include "characters/PaletteToggleButton.h"

#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void PaletteToggleButton::Init() {
  IObject::Init();
  isStatic = true;
}

bool PaletteToggleButton::OnTap(engine::Vector2, int) {
  Core::IObject* p = palette.get();
  return p && p->ReceiveMessage("TogglePalette", engine::MessageArg{});
}

void PaletteToggleButton::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("palette", palette);
}

}  // namespace Game::Characters
