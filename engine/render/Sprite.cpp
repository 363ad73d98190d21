#include "engine/render/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/RenderDevice.h"

namespace engine {

namespace {
constexpr float kRasterStep = 1.25f;  // re-rasterise when the drawn size moves a step
constexpr int kMaxRasterSide = 4096;
constexpr size_t kMaxRasters = 12;  // one shared sprite is often drawn at several sizes

float ValidPpu(float ppu) {
  if (ppu > 0.0f && std::isfinite(ppu)) return ppu;
  Log::Warning("Sprite: pixelsPerUnit " + std::to_string(ppu) + " is not positive; using 100");
  return 100.0f;
}

SDL_Surface* RasteriseSvg(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = w > 0 ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  return s;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) {
    Log::Error("Sprite::Create: no texture");
    return nullptr;
  }
  auto s = std::make_shared<Sprite>();
  const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  Rect r = rect;
  r.x = Mathf::Clamp(r.x, 0.0f, tw);
  r.y = Mathf::Clamp(r.y, 0.0f, th);
  r.width = Mathf::Clamp(r.width, 0.0f, tw - r.x);
  r.height = Mathf::Clamp(r.height, 0.0f, th - r.y);
  if (r.x != rect.x || r.y != rect.y || r.width != rect.width || r.height != rect.height)
    Log::Warning("Sprite::Create: rect lies outside the " + std::to_string(texture->width()) + "x" +
                 std::to_string(texture->height()) + " texture; clamped");
  s->texture_ = std::move(texture);
  s->rect_ = r;
  s->pivot_ = pivot;
  s->ppu_ = ValidPpu(pixelsPerUnit);
  return s;
}

std::shared_ptr<Sprite> Sprite::FromSVG(const std::string& svgText, Vector2 pivot, float pixelsPerUnit) {
  SDL_Surface* surf = RasteriseSvg(svgText, 0, 0);
  if (!surf) {
    Log::Error(std::string("Sprite: cannot read SVG: ") + IMG_GetError());
    return nullptr;
  }
  auto tex = detail::TextureAccess::FromSurface(surf);
  SDL_FreeSurface(surf);
  if (!tex) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->rect_ = Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
  s->texture_ = std::move(tex);
  s->pivot_ = pivot;
  s->ppu_ = ValidPpu(pixelsPerUnit);
  s->svg_ = svgText;
  return s;
}

Bounds Sprite::bounds() const {
  const float w = rect_.width / ppu_, h = rect_.height / ppu_;
  return Bounds({(0.5f - pivot_.x) * w, (0.5f - pivot_.y) * h, 0}, {w, h, 0});
}

Sprite::Source Sprite::SourceForPixelWidth(float pixelWidth) {
  Source out;
  if (!texture_) return out;
  const float th = static_cast<float>(texture_->height());
  Rect own{rect_.x, th - rect_.y - rect_.height, rect_.width, rect_.height};
  if (svg_.empty() || rect_.width <= 0 || rect_.height <= 0 || !(pixelWidth > 0)) {
    out.texture = texture_.get();
    out.src = own;
    return out;
  }
  // Round the scale up to a step so small size changes reuse one raster.
  const float scale = pixelWidth / rect_.width;
  int step = static_cast<int>(std::ceil(std::log(scale) / std::log(kRasterStep) - 1e-3f));
  const float maxSide = std::max(rect_.width, rect_.height);
  while (step > 0 && maxSide * std::pow(kRasterStep, static_cast<float>(step)) > kMaxRasterSide) --step;
  while (step < 0 && std::min(rect_.width, rect_.height) * std::pow(kRasterStep, static_cast<float>(step)) < 2.0f)
    ++step;
  if (step == 0) {
    out.texture = texture_.get();
    out.src = own;
    return out;
  }
  auto it = rasters_.find(step);
  if (it == rasters_.end()) {
    const float f = std::pow(kRasterStep, static_cast<float>(step));
    SDL_Surface* surf = RasteriseSvg(svg_, std::max(1, Mathf::RoundToInt(rect_.width * f)),
                                     std::max(1, Mathf::RoundToInt(rect_.height * f)));
    std::shared_ptr<Texture2D> tex = surf ? detail::TextureAccess::FromSurface(surf) : nullptr;
    if (surf) SDL_FreeSurface(surf);
    if (!tex) {
      out.texture = texture_.get();
      out.src = own;
      return out;
    }
    if (rasters_.size() >= kMaxRasters) {
      // Drop the size used longest ago.
      auto oldest = rasterUse_.begin();
      for (auto u = rasterUse_.begin(); u != rasterUse_.end(); ++u)
        if (u->second < oldest->second) oldest = u;
      rasters_.erase(oldest->first);
      rasterUse_.erase(oldest);
    }
    it = rasters_.emplace(step, std::move(tex)).first;
  }
  rasterUse_[step] = ++useClock_;
  out.texture = it->second.get();
  out.src = Rect(0, 0, static_cast<float>(it->second->width()), static_cast<float>(it->second->height()));
  return out;
}

}  // namespace engine
