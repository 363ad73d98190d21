#include "engine/render/Graphics.h"

#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/RenderDevice.h"

namespace engine::Graphics {

namespace {
bool g_hasClip = false;
Rect g_clip;

Uint8 Byte(float v) { return static_cast<Uint8>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); }

SDL_Color Bytes(const Color& c) { return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{};
  return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{0, 0, 0, 0};
}

// An unscaled copy of `s` to `r` (same size). Where the texture is opaque
// (`opaque`, texture pixels) and drawn opaque, that part is copied without
// blending, which the software renderer does many times faster (walls,
// floors); the rest blends as usual.
void PlainCopy(SDL_Texture* tex, SDL_Color mod, const SDL_Rect& s, const SDL_Rect& r, const SDL_Rect& opaque,
               bool drawnOpaque) {
  detail::DrawList& draws = detail::Device().draws;
  const SDL_Rect inner = drawnOpaque ? Overlap(s, opaque) : SDL_Rect{0, 0, 0, 0};
  // Cut to what can show: the software renderer copies a rect that crosses
  // the target's edge through a temporary surface of its full size.
  SDL_Rect bounds{0, 0, targetWidth(), targetHeight()};
  SDL_Rect clip;
  if (draws.clip(clip)) bounds = Overlap(bounds, clip);
  auto part = [&](SDL_Rect p, SDL_BlendMode mode) {
    if (p.w <= 0 || p.h <= 0) return;
    const SDL_Rect to = Overlap({r.x + (p.x - s.x), r.y + (p.y - s.y), p.w, p.h}, bounds);
    if (to.w <= 0 || to.h <= 0) return;
    const SDL_Rect from{p.x + (to.x - (r.x + (p.x - s.x))), p.y + (to.y - (r.y + (p.y - s.y))), to.w, to.h};
    draws.Copy(tex, mode, mod, from, to);
  };
  if (inner.w <= 0 || inner.h <= 0) {
    part(s, SDL_BLENDMODE_BLEND);
    return;
  }
  part(inner, SDL_BLENDMODE_NONE);
  // The bands around it: above, below, left, right.
  part({s.x, s.y, s.w, inner.y - s.y}, SDL_BLENDMODE_BLEND);
  part({s.x, inner.y + inner.h, s.w, s.y + s.h - inner.y - inner.h}, SDL_BLENDMODE_BLEND);
  part({s.x, inner.y, inner.x - s.x, inner.h}, SDL_BLENDMODE_BLEND);
  part({inner.x + inner.w, inner.y, s.x + s.w - inner.x - inner.w, inner.h}, SDL_BLENDMODE_BLEND);
}

constexpr float kPlainCopySlack = 1.5f;  // pixels
constexpr float kNearTarget = 1e7f;     // pixels

void CopyEx(SDL_Texture* tex, const Rect& src, const Rect& dst, float angleDeg, Vector2 pivot, bool flipX, bool flipY,
            const Color& tint, SDL_Rect opaque = SDL_Rect{0, 0, 0, 0}) {
  auto& d = detail::Device();
  if (!tex || dst.width <= 0 || dst.height <= 0 || src.width <= 0 || src.height <= 0) return;
  const SDL_Color mod = Bytes(tint);
  const bool drawnOpaque = mod.a == 255;
  SDL_Rect s{Mathf::RoundToInt(src.x), Mathf::RoundToInt(src.y), std::max(1, Mathf::RoundToInt(src.width)),
             std::max(1, Mathf::RoundToInt(src.height))};
  const float turn = std::remainder(angleDeg, 360.0f);
  if (std::fabs(turn) < 0.01f && !flipX && !flipY) {
    // Within a pixel and a half of the source size (a raster's rounding, or
    // the small sway of a living part around its settled raster): a plain
    // copy at whole pixels, centred. The software renderer blits it without
    // scaling; its scaled blended copy costs about eight times as much.
    // (Only near the target: a far one is left to the scaled copy, which is
    // clipped before its corners become ints.)
    if (std::fabs(dst.width - static_cast<float>(s.w)) <= kPlainCopySlack &&
        std::fabs(dst.height - static_cast<float>(s.h)) <= kPlainCopySlack && std::fabs(dst.x) < kNearTarget &&
        std::fabs(dst.y) < kNearTarget) {
      SDL_Rect r{Mathf::RoundToInt(dst.x + (dst.width - static_cast<float>(s.w)) * 0.5f),
                 Mathf::RoundToInt(dst.y + (dst.height - static_cast<float>(s.h)) * 0.5f), s.w, s.h};
      PlainCopy(tex, mod, s, r, opaque, drawnOpaque);
      return;
    }
    // Scaled: unblended only when the whole source is opaque.
    const SDL_Rect inner = Overlap(s, opaque);
    const bool whole = drawnOpaque && inner.w == s.w && inner.h == s.h;
    d.draws.CopyF(tex, whole ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, mod, s, {dst.x, dst.y, dst.width, dst.height});
    return;
  }
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  d.draws.CopyEx(tex, mod, s, {dst.x, dst.y, dst.width, dst.height}, angleDeg, {pivot.x, pivot.y},
                 static_cast<SDL_RendererFlip>(flip));
}
}  // namespace

void DrawTexture(Texture2D& tex, const Rect& src, const Rect& dst, float angleDeg, Vector2 pivot, bool flipX,
                 bool flipY, const Color& tint) {
  if (!detail::DeviceReady() || tint.a <= 0.0f) return;
  SDL_Texture* gpu = detail::TextureAccess::Gpu(tex);
  CopyEx(gpu, src, dst, angleDeg, pivot, flipX, flipY, tint, detail::TextureAccess::OpaqueRect(tex));
}

void DrawRenderTexture(RenderTexture& rt, const Rect& src, const Rect& dst, const Color& tint) {
  if (!detail::DeviceReady() || tint.a <= 0.0f || &rt == detail::Device().target) return;
  CopyEx(static_cast<SDL_Texture*>(rt.NativeTarget()), src, dst, 0.0f, {dst.width / 2, dst.height / 2}, false, false,
         tint);
}

void FillRect(const Rect& dst, const Color& c) {
  auto& d = detail::Device();
  if (!d.renderer || c.a <= 0.0f) return;
  d.draws.Fill(SDL_BLENDMODE_BLEND, Bytes(c), {dst.x, dst.y, dst.width, dst.height});
}

void ClearRect(const Rect& dst, const Color& c) {
  auto& d = detail::Device();
  if (!d.renderer) return;
  d.draws.Fill(SDL_BLENDMODE_NONE, Bytes(c), {dst.x, dst.y, dst.width, dst.height});
}

void Clear(const Color& c) {
  auto& d = detail::Device();
  if (!d.renderer) return;
  d.draws.Clear(Bytes(c));
}

void DrawLine(Vector2 a, Vector2 b, float width, const Color& c) {
  Vector2 dlt = b - a;
  float len = dlt.magnitude();
  if (len <= 0.0f || width <= 0.0f) return;
  // A white quad from a, rotated onto the segment.
  Rect dst{a.x, a.y - width / 2, len, width};
  float angle = std::atan2(dlt.y, dlt.x) * Mathf::Rad2Deg;
  DrawTexture(*Texture2D::WhiteTexture(), {0, 0, 1, 1}, dst, angle, {0, width / 2}, false, false, c);
}

int targetWidth() {
  auto& d = detail::Device();
  return d.target ? d.target->width() : d.width;
}

int targetHeight() {
  auto& d = detail::Device();
  return d.target ? d.target->height() : d.height;
}

void SetRenderTarget(RenderTexture* rt) {
  auto& d = detail::Device();
  d.target = rt;
  detail::BindTarget();
  g_hasClip = false;
}

RenderTexture* renderTarget() { return detail::Device().target; }

void SetClip(const Rect* clip) {
  auto& d = detail::Device();
  g_hasClip = clip != nullptr;
  if (clip) g_clip = *clip;
  if (!d.renderer) return;
  if (!clip) {
    d.draws.SetClip(nullptr);
    return;
  }
  // Pixels whose centres fall inside the rect.
  int x0 = Mathf::RoundToInt(clip->x), y0 = Mathf::RoundToInt(clip->y);
  int x1 = Mathf::RoundToInt(clip->x + clip->width), y1 = Mathf::RoundToInt(clip->y + clip->height);
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (r.w == 0 || r.h == 0) {
    // SDL treats an empty clip as "no clip"; park it off the target instead.
    r = SDL_Rect{-10, -10, 1, 1};
  }
  d.draws.SetClip(&r);
}

bool GetClip(Rect& out) {
  if (g_hasClip) out = g_clip;
  return g_hasClip;
}

}  // namespace engine::Graphics
