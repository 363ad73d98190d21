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

void SetDrawColor(SDL_Renderer* r, const Color& c) { SDL_SetRenderDrawColor(r, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)); }

void CopyEx(SDL_Texture* tex, const Rect& src, const Rect& dst, float angleDeg, Vector2 pivot, bool flipX, bool flipY,
            const Color& tint) {
  auto& d = detail::Device();
  if (!tex || dst.width <= 0 || dst.height <= 0 || src.width <= 0 || src.height <= 0) return;
  SDL_SetTextureColorMod(tex, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(tex, Byte(tint.a));
  SDL_Rect s{Mathf::RoundToInt(src.x), Mathf::RoundToInt(src.y), std::max(1, Mathf::RoundToInt(src.width)),
             std::max(1, Mathf::RoundToInt(src.height))};
  const float turn = std::remainder(angleDeg, 360.0f);
  if (std::fabs(turn) < 0.01f && !flipX && !flipY) {
    // Within a pixel of the source size: a plain copy at whole pixels, which
    // the software renderer blits without scaling.
    if (std::fabs(dst.width - static_cast<float>(s.w)) < 1.0f && std::fabs(dst.height - static_cast<float>(s.h)) < 1.0f) {
      SDL_Rect r{Mathf::RoundToInt(dst.x + (dst.width - static_cast<float>(s.w)) * 0.5f),
                 Mathf::RoundToInt(dst.y + (dst.height - static_cast<float>(s.h)) * 0.5f), s.w, s.h};
      SDL_RenderCopy(d.renderer, tex, &s, &r);
      return;
    }
    SDL_FRect f{dst.x, dst.y, dst.width, dst.height};
    SDL_RenderCopyF(d.renderer, tex, &s, &f);
    return;
  }
  SDL_FRect f{dst.x, dst.y, dst.width, dst.height};
  SDL_FPoint c{pivot.x, pivot.y};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(d.renderer, tex, &s, &f, angleDeg, &c, static_cast<SDL_RendererFlip>(flip));
}
}  // namespace

void DrawTexture(Texture2D& tex, const Rect& src, const Rect& dst, float angleDeg, Vector2 pivot, bool flipX,
                 bool flipY, const Color& tint) {
  if (!detail::DeviceReady() || tint.a <= 0.0f) return;
  CopyEx(detail::TextureAccess::Gpu(tex), src, dst, angleDeg, pivot, flipX, flipY, tint);
}

void DrawRenderTexture(RenderTexture& rt, const Rect& src, const Rect& dst, const Color& tint) {
  if (!detail::DeviceReady() || tint.a <= 0.0f || &rt == detail::Device().target) return;
  CopyEx(static_cast<SDL_Texture*>(rt.NativeTarget()), src, dst, 0.0f, {dst.width / 2, dst.height / 2}, false, false,
         tint);
}

void FillRect(const Rect& dst, const Color& c) {
  auto& d = detail::Device();
  if (!d.renderer || c.a <= 0.0f) return;
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
  SetDrawColor(d.renderer, c);
  SDL_FRect f{dst.x, dst.y, dst.width, dst.height};
  SDL_RenderFillRectF(d.renderer, &f);
}

void ClearRect(const Rect& dst, const Color& c) {
  auto& d = detail::Device();
  if (!d.renderer) return;
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
  SetDrawColor(d.renderer, c);
  SDL_FRect f{dst.x, dst.y, dst.width, dst.height};
  SDL_RenderFillRectF(d.renderer, &f);
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
}

void Clear(const Color& c) {
  auto& d = detail::Device();
  if (!d.renderer) return;
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
  SetDrawColor(d.renderer, c);
  SDL_RenderClear(d.renderer);
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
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
    SDL_RenderSetClipRect(d.renderer, nullptr);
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
  SDL_RenderSetClipRect(d.renderer, &r);
}

bool GetClip(Rect& out) {
  if (g_hasClip) out = g_clip;
  return g_hasClip;
}

}  // namespace engine::Graphics
