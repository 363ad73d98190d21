#pragma once
// Scaled copies on the software surface, stretched once. SDL's software
// renderer stretches a scaled copy again every time it is drawn, through a
// temporary surface of its whole size when it crosses the screen's edge (a
// wall wider than the screen is stretched whole for the part that shows), and
// a copy cut by a clip samples differently from the whole. A scaled copy
// asked for in two frames is stretched once, as SDL stretches it, into
// a texture of its drawn size, and from then on copied unscaled: the same
// pixels, at the cost of a plain copy, and exact when cut to a region.
// Private to engine/render.
#include <SDL2/SDL.h>

#include <cstddef>

namespace engine::detail {

struct DrawOp;

namespace StretchCache {
// The stretched texture to copy unscaled in place of the scaled copy `op`
// (a CopyF), made when it was asked for in an earlier frame too; nullptr when
// SDL must draw it scaled itself. `at` gets where it goes, unscaled.
SDL_Texture* Use(SDL_Renderer* r, const DrawOp& op, SDL_Rect& at);
// `op` is drawn from a stretched texture already made: it cuts cleanly.
bool Serves(const DrawOp& op);
// Drops what was stretched from `source` (new pixels, or destroyed).
void Forget(SDL_Texture* source);
// Bytes held (4 a pixel; 24 MB at most, a single stretch 8 MB).
size_t bytes();
}  // namespace StretchCache

}  // namespace engine::detail
