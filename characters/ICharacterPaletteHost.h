#pragma once
// What the character palette needs from the room's play mode: the list of
// palette objects placed in the room, the hand-over of the room's tab, the
// animation strip that opens and closes with it, and the garments' preview
// bodies.
#include <vector>

#include "engine/core/Object.h"

namespace Game::inline Characters {

class CharacterPalette;
class ISystemTab;
class Mannequin;
class PaletteObject;

class ICharacterPaletteHost {
 public:
  virtual ~ICharacterPaletteHost() = default;
  // The palette objects placed in this room.
  virtual std::vector<engine::Ref<PaletteObject>>& PaletteObjects() = 0;
  // Called by the palette once it has built the room's tab.
  virtual void SetCharacterPalette(ISystemTab* tab, CharacterPalette* palette) = 0;
  virtual void ToggleAnimationPalette() = 0;
  // The expression strip opened or closed: the character palette goes the other way.
  virtual void ToggleCharacterPalette() {}
  // The preview body garments show while held (adult or toddler); none lets
  // the garment load its own.
  virtual Mannequin* MannequinTemplate(bool /*baby*/) const { return nullptr; }
  // The room's worn preview of pet garments, or null.
  virtual Mannequin* PetMannequinTemplate() const { return nullptr; }
  // The room's character palette, once it has come in.
  virtual CharacterPalette* ScenePalette() const { return nullptr; }
};

}  // namespace Game::Characters