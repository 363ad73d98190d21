#pragma once
// The drawing surface every renderer draws into: the window's renderer or the
// headless software surface. Coordinates here are target pixels with the
// origin at the top left (the engine's screen space is bottom-left; callers
// convert). Both backends implement the same calls, so what a test captures
// headless is what the window shows.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;
class RenderTexture;

namespace Graphics {
// Sprite-like draw: src is a pixel rect of the texture (top-left origin), dst
// the target rect; angle in degrees clockwise about `pivot` (pixels within
// dst); colour multiplies; the texture's alpha blends.
void DrawTexture(Texture2D& tex, const Rect& src, const Rect& dst, float angleDeg, Vector2 pivot, bool flipX,
                 bool flipY, const Color& tint);
void FillRect(const Rect& dst, const Color& c);
void Clear(const Color& c);
// Current target size in pixels.
int targetWidth();
int targetHeight();
// Redirect drawing into a render texture (nullptr: the screen).
void SetRenderTarget(RenderTexture* rt);
RenderTexture* renderTarget();
// Restrict drawing to a pixel rect (nullptr rect: none).
void SetClip(const Rect* clip);

// The clip in effect; false when there is none.
bool GetClip(Rect& out);
// Overwrite a rect with `c`, alpha included (no blending): camera clears.
void ClearRect(const Rect& dst, const Color& c);
// Like DrawTexture, from a render texture's pixels.
void DrawRenderTexture(RenderTexture& rt, const Rect& src, const Rect& dst, const Color& tint);
// A line `width` pixels thick from a to b.
void DrawLine(Vector2 a, Vector2 b, float width, const Color& c);
}  // namespace Graphics

}  // namespace engine
