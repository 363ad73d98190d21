/*
 * Puts the palette's open / close control under the running step's command and announces each use
 * of it. Other taps go to the base palette.
 */
#include "tutorial/TutorialCharacterPalette.h"

#include "characters/palette/BatchPaletteContent.h"
#include "engine/scene/Fields.h"

namespace Game::inline Tutorial {

void TutorialCharacterPalette::TogglePaletteAction() {
  TogglePalette();
  togglePaletteEventCallback.Invoke();
}

PaletteObject* TutorialCharacterPalette::GetCharacter() const {
  BatchPaletteContent* c = content.get();
  return c ? c->GetCharacterFromCurrentBatch(characterGuid) : nullptr;
}

bool TutorialCharacterPalette::OnTap(engine::Vector2 worldPos, int pointerId) {
  // Index -1 is handled as the toggle; while locked it still consumes the tap.
  if (ButtonAt(worldPos) == -1) {
    if (togglePaletteInteractable_) TogglePaletteAction();
    return true;
  }
  return CharacterPalette::OnTap(worldPos, pointerId);
}

void TutorialCharacterPalette::SerializeFields(engine::Fields& f) {
  CharacterPalette::SerializeFields(f);
  f("characterGuid", characterGuid);
}

}  // namespace Game::Tutorial
