#pragma once
// What the character palette needs from the room's play mode: the list of
// palette objects placed in the room, the hand-over of the room's tab, and
// the animation strip that opens and closes with it.
#include <vector>

#include "engine/core/Object.h"

namespace Game {

class CharacterPalette;
class ISystemTab;
class PaletteObject;

class ICharacterPaletteHost {
 public:
  virtual ~ICharacterPaletteHost() = default;
  // The palette objects placed in this room.
  virtual std::vector<engine::Ref<PaletteObject>>& PaletteObjects() = 0;
  // Called by the palette once it has built the room's tab.
  virtual void SetCharacterPalette(ISystemTab* tab, CharacterPalette* palette) = 0;
  virtual void ToggleAnimationPalette() = 0;
};

}  // namespace Game
