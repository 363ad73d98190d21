#pragma once
// Visibility of the slide-in things of a scene: palettes, the trash, the
// drone joystick, the back and camera buttons. The numbers double as the
// slide target (Visible 1, Hidden 0, NA further out).
namespace Core::Palette {

enum class State : int { NA = -1, Hidden = 0, Visible = 1 };

}  // namespace Core::Palette
