#pragma once
// A sprite: a rect of a texture with a pivot and a pixels-per-unit scale.
// Sprites loaded from SVG keep their vector source and are re-rasterised at
// the size they are drawn on screen (in steps, cached), so they stay crisp.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace engine {

class Texture2D;

class Sprite : public Asset {
 public:
  // A run-time sprite over `rect` (pixels, bottom-left origin) of `texture`.
  // pivot is normalised within the rect (0.5, 0.5 is the centre).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
  // From SVG text; its own width/height at pixelsPerUnit give its world size.
  // nullptr with a log line when the SVG cannot be read.
  static std::shared_ptr<Sprite> FromSVG(const std::string& svgText, Vector2 pivot = {0.5f, 0.5f},
                                         float pixelsPerUnit = 100.0f);

  // The texture at the sprite's own size (an SVG's natural rasterisation).
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }  // normalised
  Vector2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  float pixelsPerUnit() const { return ppu_; }
  // Local bounds in world units around the pivot (z extent 0).
  Bounds bounds() const;
  bool isVector() const { return !svg_.empty(); }

  // Engine internals: the texture and its source rect (pixels, top-left
  // origin) best suited to drawing the sprite `pixelWidth` pixels wide.
  struct Source {
    Texture2D* texture = nullptr;
    Rect src;
  };
  Source SourceForPixelWidth(float pixelWidth);
  // How many rasterised sizes are cached (tests and memory checks).
  int cachedRasterCount() const { return static_cast<int>(rasters_.size()); }

  Sprite() = default;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float ppu_ = 100.0f;
  std::string svg_;
  std::map<int, std::shared_ptr<Texture2D>> rasters_;  // by size step
  std::map<int, unsigned> rasterUse_;
  unsigned useClock_ = 0;
};

}  // namespace engine
