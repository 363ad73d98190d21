#include "engine/ui/detail/UIDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"

namespace engine::detail {

Rect ToTargetRect(const Rect& r) {
  const float h = static_cast<float>(Graphics::targetHeight());
  return {r.x, h - r.yMax(), r.width, r.height};
}

void DrawQuad(Texture2D* tex, const Rect& src, const Vector3 c[4], const Color& tint) {
  if (tint.a <= 0.0f) return;
  Rect s = src;
  const bool solid = !tex;
  if (solid) {
    tex = Texture2D::WhiteTexture();
    s = {0, 0, 1, 1};
  }
  if (!tex) return;
  const Vector2 o(c[0].x, c[0].y);
  const Vector2 right = Vector2(c[3].x, c[3].y) - o;
  const Vector2 up = Vector2(c[1].x, c[1].y) - o;
  const float w = right.magnitude(), h = up.magnitude();
  if (w <= 0.0f || h <= 0.0f) return;
  const Vector2 center = o + (right + up) * 0.5f;
  float angle = std::atan2(right.y, right.x) * Mathf::Rad2Deg;
  // A mirrored quad (negative scale on one axis) draws flipped.
  const bool mirrored = right.x * up.y - right.y * up.x < 0.0f;
  const float th = static_cast<float>(Graphics::targetHeight());
  Rect dst{center.x - w * 0.5f, th - center.y - h * 0.5f, w, h};
  if (std::fabs(angle) < 0.01f) {
    angle = 0.0f;
    // Whole pixels keep text and thin borders crisp.
    dst.x = std::round(dst.x);
    dst.y = std::round(dst.y);
    // Clip here rather than leave it to the renderer: SDL's software blitter
    // drops a scaled copy whose clipped source shrinks below a pixel.
    Rect clip;
    if (Graphics::GetClip(clip)) {
      const float x0 = std::max(dst.x, clip.x), x1 = std::min(dst.xMax(), clip.xMax());
      const float y0 = std::max(dst.y, clip.y), y1 = std::min(dst.yMax(), clip.yMax());
      if (x1 <= x0 || y1 <= y0) return;
      const float fx0 = (x0 - dst.x) / dst.width, fx1 = (x1 - dst.x) / dst.width;
      float fy0 = (y0 - dst.y) / dst.height, fy1 = (y1 - dst.y) / dst.height;
      if (mirrored) {
        const float t = fy0;
        fy0 = 1.0f - fy1;
        fy1 = 1.0f - t;
      }
      // A solid quad's one-pixel source needs no cutting.
      if (!solid) s = {s.x + s.width * fx0, s.y + s.height * fy0, s.width * (fx1 - fx0), s.height * (fy1 - fy0)};
      dst = {x0, y0, x1 - x0, y1 - y0};
    }
    Graphics::DrawTexture(*tex, s, dst, 0.0f, {dst.width * 0.5f, dst.height * 0.5f}, false, mirrored, tint);
    return;
  }
  // Graphics turns clockwise in its y-down space; the engine turns anticlockwise.
  Graphics::DrawTexture(*tex, s, dst, -angle, {w * 0.5f, h * 0.5f}, false, mirrored, tint);
}

void DrawQuadRegion(Texture2D* tex, const Rect& src, const Vector3 c[4], const Rect& region, const Color& tint) {
  if (region.width <= 0.0f || region.height <= 0.0f) return;
  auto at = [&](float u, float v) { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; };
  const float u0 = region.xMin(), u1 = region.xMax(), v0 = region.yMin(), v1 = region.yMax();
  const Vector3 sub[4] = {at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)};
  // src has a top-left origin, region a bottom-left one.
  const Rect s{src.x + src.width * u0, src.y + src.height * (1.0f - v1), src.width * (u1 - u0),
               src.height * (v1 - v0)};
  DrawQuad(tex, s, sub, tint);
}

}  // namespace engine::detail
