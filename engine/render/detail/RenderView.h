#pragma once
// What a camera hands each renderer it draws: how world space maps onto the
// current target's pixels.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Texture2D;
}

namespace engine::detail {

struct RenderView {
  const Camera* camera = nullptr;
  Matrix4x4 worldToCamera;
  float halfWidth = 1, halfHeight = 1;  // visible half extents, world units
  Rect pixelRect;                       // viewport in target pixels, bottom-left origin
  int targetHeight = 1;
  Rect worldRect;  // world-space AABB of what the camera sees (culling)
  Rect clip;       // the viewport in target pixels, top-left origin
  // The same non-zero id as an earlier view: that view, unchanged (0: not known).
  uint64_t id = 0;

  float pxPerUnitX() const { return pixelRect.width / (2.0f * halfWidth); }
  float pxPerUnitY() const { return pixelRect.height / (2.0f * halfHeight); }
  // Camera space to target pixels with the origin at the top left.
  Vector2 CameraToTarget(Vector3 q) const {
    float x = pixelRect.x + (q.x + halfWidth) * pxPerUnitX();
    float y = pixelRect.y + (q.y + halfHeight) * pxPerUnitY();
    return {x, static_cast<float>(targetHeight) - y};
  }
  Vector2 WorldToTarget(Vector3 w) const { return CameraToTarget(worldToCamera.MultiplyPoint(w)); }
  // A world AABB as a target pixel rect (top-left origin).
  Rect WorldBoundsToTarget(const Bounds& b) const;
};

// Draw `src` (texture pixels, top-left origin) of `tex` over `local` (x, y =
// bottom-left corner, in the object's local units) placed by `localToWorld`.
// Flips mirror about the local origin, like a sprite renderer's flip.
void DrawQuad(const RenderView& view, const Matrix4x4& localToWorld, Texture2D& tex, const Rect& src,
              const Rect& local, bool flipX, bool flipY, const Color& tint);

// World AABB of a local box under a transform matrix.
Bounds TransformBounds(const Matrix4x4& m, const Bounds& local);
// Overlap of two pixel rects (zero size when apart).
Rect Intersect(const Rect& a, const Rect& b);

// Width in target pixels of one local unit along x, for picking raster sizes.
float PixelsPerLocalUnit(const RenderView& view, const Matrix4x4& localToWorld);

}  // namespace engine::detail
