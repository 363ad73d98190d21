#pragma once
// Drawing UI quads through Graphics. Corners are world (screen-pixel) points,
// bottom-left, top-left, top-right, bottom-right, like GetWorldCorners.
#include "engine/core/Math.h"

namespace engine {
class Texture2D;
namespace detail {

// src is a pixel rect of the texture with a top-left origin; null texture
// draws a solid quad.
void DrawQuad(Texture2D* tex, const Rect& src, const Vector3 corners[4], const Color& tint);

// Part of the quad: region is normalised within it (bottom-left origin) and
// takes the matching part of src.
void DrawQuadRegion(Texture2D* tex, const Rect& src, const Vector3 corners[4], const Rect& region,
                    const Color& tint);

// Screen rect (bottom-left origin) to the target's top-left pixel rect.
Rect ToTargetRect(const Rect& screen);

}  // namespace detail
}  // namespace engine
