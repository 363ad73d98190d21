#pragma once
// Colour text of the skin records: eight upper-case hex digits RRGGBBAA
// without "#". Reading puts "#" in front and accepts the HTML hex forms
// "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA"; anything else is refused.
#include <string>

#include "engine/core/Math.h"

namespace Game::inline Characters::SkinColorText {

std::string Format(engine::Color c);
// False (out untouched) when the text is not one of the accepted forms.
bool TryParse(const std::string& text, engine::Color& out);

}  // namespace Game::Characters::SkinColorText