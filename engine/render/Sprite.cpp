#include "engine/render/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/RenderDevice.h"

namespace engine {

namespace {
constexpr float kRasterStep = 1.25f;  // a moving size reuses rasters this close
constexpr int kMaxRasterSide = 4096;
constexpr int kMinRasterCap = 1024;   // the cap by the screen's size never goes below this
constexpr int kOverBudgetSide = 512;  // the largest raster made while the cache has no room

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

// Lets a raster drop its pixels once uploaded: it can make them again.
void RemakeFromSvg(Texture2D& tex, std::shared_ptr<const std::string> svg, int w, int h) {
  detail::TextureAccess::SetRemake(tex, [svg = std::move(svg), w, h] {
    SDL_Surface* surf = RasteriseSvg(*svg, w, h);
    int rw = 0, rh = 0;
    std::vector<Color32> rows = surf ? detail::TextureAccess::BottomUpRows(surf, rw, rh) : std::vector<Color32>{};
    if (surf) SDL_FreeSurface(surf);
    return rows;
  });
}

// The whole-pixel width and height on the root element ("120" or "120px"),
// which is the size the rasteriser gives the SVG; false when they are missing
// or anything else (then the SVG is rasterised to learn its size).
bool NaturalSize(const std::string& svg, int& w, int& h) {
  const size_t open = svg.find("<svg");
  const size_t close = open == std::string::npos ? open : svg.find('>', open);
  if (close == std::string::npos) return false;
  const std::string tag = svg.substr(open, close - open);
  auto attr = [&](const char* name, int& out) {
    const std::string key = std::string(" ") + name + "=\"";
    size_t at = tag.find(key);
    if (at == std::string::npos) {
      const std::string nl = std::string("\n") + name + "=\"";
      at = tag.find(nl);
      if (at == std::string::npos) return false;
    }
    const size_t from = at + key.size(), to = tag.find('"', from);
    if (to == std::string::npos) return false;
    std::string v = tag.substr(from, to - from);
    if (v.size() > 2 && v.compare(v.size() - 2, 2, "px") == 0) v.resize(v.size() - 2);
    if (v.empty() || v.size() > 5 || v.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoi(v);
    return out > 0;
  };
  return attr("width", w) && attr("height", h);
}

uint64_t NextRasterId() {
  static uint64_t next = 0;
  return ++next;
}
}  // namespace

Sprite::Sprite() : rasterId_(NextRasterId()) {}

Sprite::~Sprite() { RasterCache::Forget(rasterId_); }

int Sprite::cachedRasterCount() const { return RasterCache::CountFor(rasterId_); }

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
  // The natural size is often never drawn: when the file gives it, nothing
  // is rasterised until a draw asks (big backgrounds would make a memory peak).
  std::shared_ptr<Texture2D> tex;
  int w = 0, h = 0;
  if (NaturalSize(svgText, w, h) && w <= kMaxRasterSide && h <= kMaxRasterSide) {
    tex = detail::TextureAccess::Unmade(w, h);
  } else {
    SDL_Surface* surf = RasteriseSvg(svgText, 0, 0);
    if (!surf) {
      Log::Error(std::string("Sprite: cannot read SVG: ") + IMG_GetError());
      return nullptr;
    }
    tex = detail::TextureAccess::FromSurface(surf);
    SDL_FreeSurface(surf);
  }
  if (!tex) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->rect_ = Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
  s->svg_ = std::make_shared<const std::string>(svgText);
  // The natural size is often never drawn: its pixels come back when needed.
  RemakeFromSvg(*tex, s->svg_, 0, 0);
  detail::TextureAccess::DropPixels(*tex);
  s->texture_ = std::move(tex);
  s->pivot_ = pivot;
  s->ppu_ = ValidPpu(pixelsPerUnit);
  return s;
}

Bounds Sprite::bounds() const {
  const float w = rect_.width / ppu_, h = rect_.height / ppu_;
  return Bounds({(0.5f - pivot_.x) * w, (0.5f - pivot_.y) * h, 0}, {w, h, 0});
}

Texture2D* Sprite::MakeRaster(int width) {
  const int height = std::max(1, Mathf::RoundToInt(rect_.height * static_cast<float>(width) / rect_.width));
  SDL_Surface* surf = RasteriseSvg(*svg_, width, height);
  std::shared_ptr<Texture2D> tex = surf ? detail::TextureAccess::FromSurface(surf) : nullptr;
  if (surf) SDL_FreeSurface(surf);
  if (!tex) {
    Log::Warning(std::string("Sprite: cannot rasterise at ") + std::to_string(width) + "x" + std::to_string(height) +
                 ": " + IMG_GetError());
    return nullptr;
  }
  tex->SetFilterMode(texture_->filterMode());
  RemakeFromSvg(*tex, svg_, tex->width(), tex->height());
  return RasterCache::Insert(rasterId_, width, std::move(tex));
}

Sprite::Source Sprite::SourceForPixelWidth(float pixelWidth) {
  Source out;
  if (!texture_) return out;
  const float th = static_cast<float>(texture_->height());
  out.texture = texture_.get();
  out.src = Rect{rect_.x, th - rect_.y - rect_.height, rect_.width, rect_.height};
  if (!svg_ || rect_.width <= 0 || rect_.height <= 0 || !(pixelWidth > 0) || !std::isfinite(pixelWidth)) return out;

  // The width in whole pixels, kept to sides between 2 and the largest raster:
  // no larger than the screen's larger side (a sprite drawn larger shows only
  // in part, so its raster is drawn scaled up), whatever scale it is given.
  const float natW = rect_.width;
  const int screenSide = std::max(detail::Device().width, detail::Device().height);
  const float maxSide = static_cast<float>(std::clamp(screenSide, kMinRasterCap, kMaxRasterSide));
  const float maxW = std::floor(maxSide * natW / std::max(natW, rect_.height));
  const float minW = std::ceil(2.0f * natW / std::min(natW, rect_.height));
  const int width = static_cast<int>(std::max(1.0f, std::min(maxW, std::max(minW, std::round(pixelWidth)))));
  if (width == Mathf::RoundToInt(natW)) return out;  // the sprite's own raster is exact

  // How long this width has been asked for without a break.
  const int frame = Time::frameCount();
  Streak& streak = widths_[width];
  if (streak.last != frame) {
    streak.frames = streak.last == frame - 1 ? streak.frames + 1 : 1;
    streak.last = frame;
  }
  if (widths_.size() > 32)
    for (auto it = widths_.begin(); it != widths_.end();)
      it = (it->second.last < frame - 1 || it->second.last > frame) ? widths_.erase(it) : std::next(it);

  Texture2D* tex = RasterCache::Find(rasterId_, width);
  if (!tex) {
    const size_t bytes = static_cast<size_t>(width) *
                         static_cast<size_t>(std::max(1, Mathf::RoundToInt(rect_.height * width / natW))) * 4;
    const int near = RasterCache::Nearest(rasterId_, width);
    const float off = near > 0 ? std::fabs(std::log(static_cast<float>(near) / static_cast<float>(width))) : 1e9f;
    // Make one when the size has settled, or when nothing cached is close;
    // a moving size otherwise draws the nearest raster scaled.
    const bool settled = streak.frames >= kStableFrames;
    if (near == 0) {
      // Something must be drawn, room or not; without room, a small one.
      const bool room = RasterCache::MakeRoom(bytes);
      const float smallW = std::floor(kOverBudgetSide * natW / std::max(natW, rect_.height));
      tex = MakeRaster(room ? width : std::min(width, static_cast<int>(std::max(1.0f, smallW))));
    } else if ((settled || off > std::log(kRasterStep)) && RasterCache::MakeRoom(bytes)) {
      tex = MakeRaster(width);
    }
    if (!tex && near > 0) tex = RasterCache::Find(rasterId_, near);
  }
  if (!tex) return out;
  out.texture = tex;
  out.src = Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
  return out;
}

}  // namespace engine
