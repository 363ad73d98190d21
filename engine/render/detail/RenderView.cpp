/*
 * Maps world-space boxes and textured quads onto target pixels, where y runs down from the top
 * left. DrawQuad joins the object's matrix to the camera's, splits the result into one rotation
 * and two signed scales, and hands Graphics an unrotated rect with an angle and a pivot. No
 * function here keeps state between calls.
 */
#include "engine/render/detail/RenderView.h"

#include <cmath>

#include "engine/render/Graphics.h"

namespace engine::detail {

Rect RenderView::WorldBoundsToTarget(const Bounds& b) const {
  const Vector3 mn = b.min(), mx = b.max();
  const Vector3 corners[4] = {{mn.x, mn.y, mn.z}, {mx.x, mn.y, mn.z}, {mn.x, mx.y, mn.z}, {mx.x, mx.y, mn.z}};
  // Starts inside out so the first corner sets all four edges. Min and max also absorb the y
  // turnover, where the world's upper edge becomes the smaller y.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& c : corners) {
    Vector2 p = WorldToTarget(c);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Bounds TransformBounds(const Matrix4x4& m, const Bounds& local) {
  const Vector3 c = m.MultiplyPoint(local.center);
  const Vector3 e = local.extents;
  // Extents of the turned box: sum of the absolute axis contributions.
  Vector3 ax = m.MultiplyVector({e.x, 0, 0}), ay = m.MultiplyVector({0, e.y, 0}), az = m.MultiplyVector({0, 0, e.z});
  // A box with extents (2, 1, 0) turned a quarter about z has ax = (0, 2, 0) and ay = (-1, 0, 0),
  // so ext is (1, 2, 0).
  Vector3 ext{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
              std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
  return Bounds(c, ext * 2.0f);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float PixelsPerLocalUnit(const RenderView& view, const Matrix4x4& localToWorld) {
  Matrix4x4 m = view.worldToCamera * localToWorld;
  Vector3 a = m.MultiplyVector({1, 0, 0});
  return Vector2(a.x * view.pxPerUnitX(), a.y * view.pxPerUnitY()).magnitude();
}

void DrawQuad(const RenderView& view, const Matrix4x4& localToWorld, Texture2D& tex, const Rect& src,
              const Rect& local, bool flipX, bool flipY, const Color& tint) {
  const Matrix4x4 m = view.worldToCamera * localToWorld;
  // The local axes in target pixels (y up), split into rotation and scale.
  const Vector3 a3 = m.MultiplyVector({1, 0, 0}), b3 = m.MultiplyVector({0, 1, 0});
  const Vector2 a{a3.x * view.pxPerUnitX(), a3.y * view.pxPerUnitY()};
  const Vector2 b{b3.x * view.pxPerUnitX(), b3.y * view.pxPerUnitY()};
  const float sx = a.magnitude();
  if (sx < 1e-6f) return;
  // det / sx is the part of b at right angles to a, so shear is dropped. With a = (-50, 0) and b =
  // (0, 20), det is -1000 and sy is -20: an x mirror becomes a half turn plus a y flip.
  const float det = a.x * b.y - a.y * b.x;
  const float sy = det / sx;  // negative when the transform mirrors
  if (std::fabs(sy) < 1e-6f) return;
  const float theta = std::atan2(a.y, a.x);

  const float kx = sx * (flipX ? -1.0f : 1.0f);
  const float ky = sy * (flipY ? -1.0f : 1.0f);
  float x0 = local.x * kx, x1 = (local.x + local.width) * kx;
  float y0 = local.y * ky, y1 = (local.y + local.height) * ky;
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);

  const Vector2 origin = view.CameraToTarget(m.MultiplyPoint({0, 0, 0}));
  // Unrotated rect around the origin in target pixels (y down), then SDL turns
  // it about the origin; its angles run clockwise on screen.
  Rect dst{origin.x + x0, origin.y - y1, x1 - x0, y1 - y0};
  // Measured from dst's top-left corner, this lands back on `origin`, the point the flips mirrored
  // about.
  Vector2 pivot{-x0, y1};
  Graphics::DrawTexture(tex, src, dst, -theta * Mathf::Rad2Deg, pivot, kx < 0, ky < 0, tint);
}

}  // namespace engine::detail
