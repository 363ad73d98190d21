/*
 * Bakes a gradient and an optional tiled pattern into a copy of a sprite, pixel by pixel on the
 * CPU. Paint takes one gradient colour per row from At, multiplies the sprite's pixels by it and
 * blends the pattern over the result. The sprite's own alpha is written back throughout, which
 * keeps its outline. A null result tells the caller to go on drawing the original sprite.
 */
#include "creators/object/GradientPartPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Game::inline Creators {

namespace {
bool IsWhite(const engine::Color& c) { return c.r >= 0.999f && c.g >= 0.999f && c.b >= 0.999f && c.a >= 0.999f; }
engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

// The offset is left out because three white stops give white wherever the middle lies, and the
// pattern colour has no effect without a pattern.
bool GradientLook::IsPlain() const { return !pattern && IsWhite(top) && IsWhite(mid) && IsWhite(bottom); }

// Two straight blends meet at mid: t 0.25 is halfway from top to mid, t 0.75 halfway from mid to
// bottom. Values pushed outside 0 to 1 by the offset hold the end colour.
engine::Color GradientPartPainter::At(const GradientLook& look, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t < 0.5f ? Lerp(look.top, look.mid, t * 2) : Lerp(look.mid, look.bottom, (t - 0.5f) * 2);
}

std::shared_ptr<engine::Sprite> GradientPartPainter::Paint(const std::shared_ptr<engine::Sprite>& sprite,
                                                           const GradientLook& look) {
  if (!sprite || look.IsPlain()) return nullptr;
  const engine::Rect r = sprite->rect();
  // Vector sprites are read from their raster at their own size.
  engine::Texture2D* source = sprite->SourceForPixelWidth(r.width).texture;
  if (!source) return nullptr;
  engine::Texture2D* pattern = nullptr;
  engine::Rect pr;
  if (look.pattern) {
    pr = look.pattern->rect();
    pattern = look.pattern->SourceForPixelWidth(pr.width).texture;
  }
  const int w = std::clamp(static_cast<int>(std::lround(r.width)), 1, kMaxSide);
  const int h = std::clamp(static_cast<int>(std::lround(r.height)), 1, kMaxSide);
  auto out = std::make_shared<engine::Texture2D>(w, h);
  std::vector<engine::Color32> px(static_cast<size_t>(w) * static_cast<size_t>(h));
  const int sx = static_cast<int>(r.x), sy = static_cast<int>(r.y);
  // Both stay 0 without a pattern raster, which skips the pattern step below and leaves the
  // gradient alone.
  const int pw = pattern ? std::max(1, static_cast<int>(pr.width)) : 0, ph = pattern ? std::max(1, static_cast<int>(pr.height)) : 0;
  // The offset moves the gradient's middle by that many units (100 pixels a
  // unit at the sprite's own size).
  const float shift = look.offset * sprite->pixelsPerUnit() / std::max(1.0f, static_cast<float>(h));
  // With offset 0.5, 100 pixels a unit and a height of 200, shift is 0.25, so the mid colour sits
  // 50 pixels below the centre.
  for (int y = 0; y < h; ++y) {
    // Pixel rows run from the bottom: t 0 at the top row.
    const float t = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(h) - shift;
    const engine::Color band = At(look, t);
    for (int x = 0; x < w; ++x) {
      const engine::Color base = source->GetPixel(std::min(sx + x, source->width() - 1), std::min(sy + y, source->height() - 1));
      engine::Color c = base * band;
      // The gradient's alpha is dropped here, so a see-through stop cannot thin the part.
      c.a = base.a;
      if (pw > 0 && ph > 0 && base.a > 0) {
        // The tile starts at the part's lower left corner and repeats by remainder: with a 64
        // pixel wide pattern, column 70 reads pattern column 6.
        engine::Color p = pattern->GetPixel(static_cast<int>(pr.x) + x % pw, static_cast<int>(pr.y) + y % ph) * look.patternColor;
        const float a = std::clamp(p.a, 0.0f, 1.0f);
        c = {c.r + (p.r - c.r) * a, c.g + (p.g - c.g) * a, c.b + (p.b - c.b) * a, base.a};
      }
      px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = engine::Color32::From(c);
    }
  }
  out->SetPixels32(px);
  out->Apply();
  return engine::Sprite::Create(out, {0, 0, static_cast<float>(w), static_cast<float>(h)}, sprite->pivot(),
                                sprite->pixelsPerUnit() * static_cast<float>(w) / std::max(1.0f, r.width));
}

}  // namespace Game::inline Creators
