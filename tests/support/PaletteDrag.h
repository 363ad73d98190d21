#pragma once
// Takes a character out of a room's character palette the way a child does:
// the palette is opened, a category holding just that character is shown,
// the character is pressed in its slot, pulled up out of the strip, carried
// to a point of the room and let go there.
#include <string>

#include "engine/core/Math.h"

namespace Core {
class InteractiveSystem;
}

namespace Game::inline Characters { class CharacterPalette; }
namespace Game::inline Characters { class PaletteObject; }

namespace testing_support {

// The character now in the room, or null when the palette offers none with
// that GUID (unknown, or already standing in the room).
Game::PaletteObject* DragOutOfPalette(Core::InteractiveSystem* room, Game::CharacterPalette* palette,
                                      const std::string& guid, engine::Vector3 worldPos);

// The screen point (pixels) of a world point through the room's camera.
engine::Vector2 ScreenOf(Core::InteractiveSystem* room, engine::Vector2 world);

}  // namespace testing_support
