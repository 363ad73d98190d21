#include "engine/render/detail/RenderDevice.h"

#include <algorithm>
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
  d.draws.SetTarget(t);
}

bool RecreateScreenTexture() {
  RenderDevice& d = Device();
  if (!d.renderer || d.headless || d.surface) return true;  // a software screen is a surface of its own
  int w = 0, h = 0;
  d.draws.Forget(d.screenTex);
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
  d.draws.Flush();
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

namespace {
// The opaque rect inside a texture (top-left origin), after trimming up to
// three anti-aliased pixels from each edge; empty when there is none.
SDL_Rect OpaqueInside(const std::vector<Color32>& px, int w, int h) {
  auto opaque = [&](int x, int y) { return px[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)].a == 255; };
  int x0 = 0, y0 = 0, x1 = w, y1 = h;
  auto rowOpaque = [&](int y) {
    for (int x = x0; x < x1; ++x)
      if (!opaque(x, y)) return false;
    return true;
  };
  auto colOpaque = [&](int x) {
    for (int y = y0; y < y1; ++y)
      if (!opaque(x, y)) return false;
    return true;
  };
  for (int i = 0; i < 3 && x0 < x1 && y0 < y1; ++i) {
    if (!rowOpaque(y0)) ++y0;
    if (y0 < y1 && !rowOpaque(y1 - 1)) --y1;
    if (y0 < y1 && !colOpaque(x0)) ++x0;
    if (x0 < x1 && y0 < y1 && !colOpaque(x1 - 1)) --x1;
  }
  if (x1 - x0 < 8 || y1 - y0 < 8) return SDL_Rect{0, 0, 0, 0};  // not worth a second copy
  for (int y = y0; y < y1; ++y)
    if (!rowOpaque(y)) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

SDL_Texture* TextureAccess::Gpu(const Texture2D& t) {
  RenderDevice& d = Device();
  if (!d.renderer) return nullptr;
  auto* tex = static_cast<SDL_Texture*>(t.gpu_);
  if (tex && t.gpuGeneration_ != d.generation) tex = nullptr;  // belonged to a renderer that is gone
  if (tex && !t.gpuDirty_) {
    DropPixels(t);  // brought back for a read since the upload
    return tex;
  }
  t.EnsurePixels();
  d.draws.TextureChanging(tex);  // pending calls drew it with its old pixels
  if (!tex) {
    // On the software surface a streaming texture is the same surface, but its
    // pixels can be read for our own tinted copies (see SoftwareBlit.h).
    const int access = d.surface ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    tex = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGBA32, access, t.width_, t.height_);
    if (!tex) {
      Log::Error(std::string("Could not create a texture: ") + SDL_GetError());
      t.gpu_ = nullptr;
      return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, t.filter_ == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    t.gpu_ = tex;
    t.gpuGeneration_ = d.generation;
    d.draws.TextureChanging(tex);  // it may sit where a destroyed one was
  }
  const SDL_Rect inside = OpaqueInside(t.pixels_, t.width_, t.height_);
  t.opaque_[0] = inside.x;
  t.opaque_[1] = inside.y;
  t.opaque_[2] = inside.w;
  t.opaque_[3] = inside.h;
  // The store is bottom-up; the renderer wants rows from the top. A band at a
  // time, so a big raster is not copied whole once more on the way.
  static std::vector<Color32> band;
  const size_t w = static_cast<size_t>(t.width_);
  const int bandRows = std::max(1, std::min(t.height_, static_cast<int>((256u * 1024u) / w)));
  band.resize(w * static_cast<size_t>(bandRows));
  for (int top = 0; top < t.height_; top += bandRows) {
    const int n = std::min(bandRows, t.height_ - top);
    for (int y = 0; y < n; ++y)
      std::memcpy(&band[static_cast<size_t>(y) * w], &t.pixels_[static_cast<size_t>(t.height_ - 1 - top - y) * w],
                  w * sizeof(Color32));
    const SDL_Rect area{0, top, t.width_, n};
    SDL_UpdateTexture(tex, &area, band.data(), t.width_ * 4);
  }
  t.gpuDirty_ = false;
  DropPixels(t);
  return tex;
}

SDL_Rect TextureAccess::OpaqueRect(const Texture2D& t) { return SDL_Rect{t.opaque_[0], t.opaque_[1], t.opaque_[2], t.opaque_[3]}; }

std::shared_ptr<Texture2D> TextureAccess::Unmade(int w, int h) {
  auto tex = std::make_shared<Texture2D>(1, 1);
  tex->width_ = std::max(1, w);
  tex->height_ = std::max(1, h);
  std::vector<Color32>().swap(tex->pixels_);
  return tex;
}

void TextureAccess::DropPixels(const Texture2D& t) {
  if (t.remake_ && !t.pixels_.empty()) std::vector<Color32>().swap(t.pixels_);
}

void TextureAccess::SetRemake(Texture2D& t, std::function<std::vector<Color32>()> remake) {
  t.remake_ = std::move(remake);
}

void TextureAccess::Release(const Texture2D& t) {
  RenderDevice& d = Device();
  if (t.gpu_ && d.renderer && t.gpuGeneration_ == d.generation) {
    d.draws.TextureChanging(static_cast<SDL_Texture*>(t.gpu_));
    SDL_DestroyTexture(static_cast<SDL_Texture*>(t.gpu_));
  }
  t.gpu_ = nullptr;
  t.gpuGeneration_ = -1;
  t.gpuDirty_ = true;
}

std::vector<Color32> TextureAccess::BottomUpRows(SDL_Surface* s, int& w, int& h) {
  std::vector<Color32> out;
  if (!s) return out;
  // Rasters come as RGBA32 already: no converted copy of a big one.
  SDL_Surface* rgba = s->format->format == SDL_PIXELFORMAT_RGBA32 ? s : ToRgba32(s);
  if (!rgba) return out;
  w = rgba->w;
  h = rgba->h;
  const size_t sw = static_cast<size_t>(w);
  out.resize(sw * static_cast<size_t>(h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < h; ++y)
    std::memcpy(&out[static_cast<size_t>(h - 1 - y) * sw],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                sw * sizeof(Color32));
  SDL_UnlockSurface(rgba);
  if (rgba != s) SDL_FreeSurface(rgba);
  return out;
}

std::shared_ptr<Texture2D> TextureAccess::FromSurface(SDL_Surface* s) {
  int w = 0, h = 0;
  std::vector<Color32> rows = BottomUpRows(s, w, h);
  if (rows.empty()) return nullptr;
  auto tex = std::make_shared<Texture2D>(w, h);
  tex->pixels_ = std::move(rows);
  tex->gpuDirty_ = true;
  return tex;
}

void TextureAccess::SetTopDown(Texture2D& t, const Color32* rows, int w, int h) {
  if (t.width_ != w || t.height_ != h) t.Reinitialize(w, h);
  t.remake_ = nullptr;  // overwritten whole: nothing to make again first
  const size_t sw = static_cast<size_t>(w);
  t.pixels_.resize(sw * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    std::memcpy(&t.pixels_[static_cast<size_t>(h - 1 - y) * sw], rows + static_cast<size_t>(y) * sw,
                sw * sizeof(Color32));
  t.gpuDirty_ = true;
}

}  // namespace engine::detail
