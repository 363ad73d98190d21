#pragma once
// Our own copies for the software renderer where SDL's own are slow. A copy
// with a colour or alpha mod (a sprite under the room's light, a fade) goes
// through SDL's generic per-pixel path, about fifteen times the cost of a
// plain blend, and SDL blends even a plain copy one pixel at a time; these do
// the same sums, to the same result, four pixels at a time. Private to
// engine/render.
#include <SDL2/SDL.h>

#include <cstdint>

namespace engine::detail {

// The rows of a modulated copy: each source pixel (RGBA32) times `mod`, then
// blended over `dst` (`blend`) or written as is, exactly as SDL's software
// blit does it. Pitches in bytes.
void ModulatedRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h, SDL_Color mod,
                   bool blend);

// The rows of a plain blended copy (no mod): each source pixel (RGBA32) over
// `dst`, exactly as SDL's software blit blends surfaces of one format.
void BlendedRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h);

// Runs an unscaled copy, blended or with a colour or alpha mod, on `surface`,
// the software renderer's own target, within the renderer's clip; false
// (nothing done) when it is not such a copy (an unblended plain one is SDL's
// own memcpy) and SDL must draw it.
bool SoftwareCopy(SDL_Renderer* r, SDL_Surface* surface, SDL_Texture* tex, SDL_BlendMode blend, SDL_Color mod,
                  const SDL_Rect& src, const SDL_Rect& dst);

// On by default; off, every copy goes to SDL (to compare the two), scaled
// ones too (see StretchCache.h).
void SetOwnBlits(bool on);
bool OwnBlits();

}  // namespace engine::detail
