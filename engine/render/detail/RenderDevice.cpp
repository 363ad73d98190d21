#include "engine/render/detail/RenderDevice.h"

#include <cstring>

#include "engine/platform/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine::detail {

RenderDevice& Device() {
  static RenderDevice d;
  return d;
}

void BindTarget() {
  RenderDevice& d = Device();
  if (!d.renderer) return;
  SDL_Texture* t = d.target ? static_cast<SDL_Texture*>(d.target->NativeTarget()) : d.screenTex;
  if (d.target && !t) d.target = nullptr;  // could not be created: draw to the screen instead
  if (!d.target) t = d.screenTex;
  SDL_SetRenderTarget(d.renderer, t);
  SDL_RenderSetClipRect(d.renderer, nullptr);
}

bool RecreateScreenTexture() {
  RenderDevice& d = Device();
  if (!d.renderer || d.headless) return true;
  int w = 0, h = 0;
  SDL_SetRenderTarget(d.renderer, nullptr);
  SDL_GetRendererOutputSize(d.renderer, &w, &h);
  w = w > 0 ? w : 1;
  h = h > 0 ? h : 1;
  if (d.screenTex) SDL_DestroyTexture(d.screenTex);
  d.screenTex = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  d.width = w;
  d.height = h;
  if (!d.screenTex) {
    Log::Error(std::string("Could not create the screen texture: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(d.screenTex, SDL_BLENDMODE_NONE);
  BindTarget();
  return true;
}

std::vector<Color32> ReadTargetPixels(const SDL_Rect& area) {
  RenderDevice& d = Device();
  std::vector<Color32> out;
  if (!d.renderer || area.w <= 0 || area.h <= 0) return out;
  out.resize(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
  if (SDL_RenderReadPixels(d.renderer, &area, SDL_PIXELFORMAT_RGBA32, out.data(), area.w * 4) != 0) {
    Log::Error(std::string("Reading back pixels failed: ") + SDL_GetError());
    out.clear();
  }
  return out;
}

SDL_Surface* ToRgba32(SDL_Surface* s) {
  if (!s) return nullptr;
  return SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
}

SDL_Texture* TextureAccess::Gpu(const Texture2D& t) {
  RenderDevice& d = Device();
  if (!d.renderer) return nullptr;
  auto* tex = static_cast<SDL_Texture*>(t.gpu_);
  if (tex && t.gpuGeneration_ != d.generation) tex = nullptr;  // belonged to a renderer that is gone
  if (tex && !t.gpuDirty_) return tex;
  if (!tex) {
    tex = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width_, t.height_);
    if (!tex) {
      Log::Error(std::string("Could not create a texture: ") + SDL_GetError());
      t.gpu_ = nullptr;
      return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, t.filter_ == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    t.gpu_ = tex;
    t.gpuGeneration_ = d.generation;
  }
  // The store is bottom-up; the renderer wants rows from the top.
  static std::vector<Color32> rows;
  const size_t w = static_cast<size_t>(t.width_);
  rows.resize(w * static_cast<size_t>(t.height_));
  for (int y = 0; y < t.height_; ++y)
    std::memcpy(&rows[static_cast<size_t>(y) * w], &t.pixels_[static_cast<size_t>(t.height_ - 1 - y) * w],
                w * sizeof(Color32));
  SDL_UpdateTexture(tex, nullptr, rows.data(), t.width_ * 4);
  t.gpuDirty_ = false;
  return tex;
}

void TextureAccess::Release(const Texture2D& t) {
  RenderDevice& d = Device();
  if (t.gpu_ && d.renderer && t.gpuGeneration_ == d.generation) SDL_DestroyTexture(static_cast<SDL_Texture*>(t.gpu_));
  t.gpu_ = nullptr;
  t.gpuGeneration_ = -1;
  t.gpuDirty_ = true;
}

std::shared_ptr<Texture2D> TextureAccess::FromSurface(SDL_Surface* s) {
  SDL_Surface* rgba = ToRgba32(s);
  if (!rgba) return nullptr;
  auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  std::vector<Color32> rows(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&rows[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SetTopDown(*tex, rows.data(), rgba->w, rgba->h);
  SDL_FreeSurface(rgba);
  return tex;
}

void TextureAccess::SetTopDown(Texture2D& t, const Color32* rows, int w, int h) {
  if (t.width_ != w || t.height_ != h) t.Reinitialize(w, h);
  const size_t sw = static_cast<size_t>(w);
  for (int y = 0; y < h; ++y)
    std::memcpy(&t.pixels_[static_cast<size_t>(h - 1 - y) * sw], rows + static_cast<size_t>(y) * sw,
                sw * sizeof(Color32));
  t.gpuDirty_ = true;
}

}  // namespace engine::detail
