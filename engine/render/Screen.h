#pragma once
// The screen (window or headless surface) in pixels. Screen space has its
// origin at the bottom left, like pointer positions.
#include "engine/core/Math.h"

namespace engine {

namespace Screen {
int width();
int height();
float dpi();
// The area not covered by notches or system bars (the whole screen here).
Rect safeArea();
// Engine internals: the backend sets the size (and on window resize).
void SetSize(int w, int h);
}  // namespace Screen

}  // namespace engine
