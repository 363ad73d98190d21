#include "engine/render/BrushStamp.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Coverage 0..1 of the stamp at offset (u, v) from its centre, in units of
// the stamp's width (so the stamp spans -0.5..0.5).
float Coverage(const BrushStamp& s, float u, float v) {
  if (!s.shape) return (u * u + v * v <= 0.25f) ? 1.0f : 0.0f;
  const float a = -s.rotationDegrees * Mathf::Deg2Rad;
  const float ru = u * std::cos(a) - v * std::sin(a);
  const float rv = u * std::sin(a) + v * std::cos(a);
  if (ru < -0.5f || ru >= 0.5f || rv < -0.5f || rv >= 0.5f) return 0.0f;
  const int tx = static_cast<int>((ru + 0.5f) * s.shape->width());
  const int ty = static_cast<int>((rv + 0.5f) * s.shape->height());
  return s.shape->GetPixel32(tx, ty).a / 255.0f;
}

}  // namespace

void StampBrush(Texture2D& layer, Vector2 centre, const BrushStamp& stamp) {
  const float size = std::max(1.0f, stamp.sizePixels);
  // A rotated square shape reaches out to half its diagonal.
  const float reach = stamp.shape ? size * 0.7072f : size * 0.5f;
  const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - reach)));
  const int x1 = std::min(layer.width() - 1, static_cast<int>(std::ceil(centre.x + reach)));
  const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - reach)));
  const int y1 = std::min(layer.height() - 1, static_cast<int>(std::ceil(centre.y + reach)));
  if (x0 > x1 || y0 > y1) return;
  const float opacity = Mathf::Clamp01(stamp.opacity) * Mathf::Clamp01(stamp.color.a);
  // A dab up to one pixel wide marks just the pixel under its centre.
  const int cx = static_cast<int>(std::floor(centre.x)), cy = static_cast<int>(std::floor(centre.y));
  const bool onePixel = !stamp.shape && stamp.sizePixels <= 1.0f;
  bool changed = false;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Pixel centres against the stamp's centre.
      const bool under = x == cx && y == cy;
      if (onePixel && !under) continue;
      float cover = Coverage(stamp, (x + 0.5f - centre.x) / size, (y + 0.5f - centre.y) / size);
      if (!stamp.shape && under) cover = 1.0f;
      const float k = cover * opacity;
      if (k <= 0.0f) continue;
      Color dst = layer.GetPixel(x, y);
      if (stamp.erase) {
        dst.a *= 1.0f - k;
      } else {
        // Straight-alpha "over".
        const float a = k + dst.a * (1.0f - k);
        const auto mix = [&](float src, float d) { return a > 0 ? (src * k + d * dst.a * (1.0f - k)) / a : 0.0f; };
        dst = {mix(stamp.color.r, dst.r), mix(stamp.color.g, dst.g), mix(stamp.color.b, dst.b), a};
      }
      layer.SetPixel(x, y, dst);
      changed = true;
    }
  }
  if (changed) layer.Apply();
}

}  // namespace engine
