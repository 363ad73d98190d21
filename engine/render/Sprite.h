#pragma once
// A sprite: a rect of a texture with a pivot and a pixels-per-unit scale.
// Sprites loaded from SVG keep their vector source. Once a drawn width has
// held for a few frames they are rasterised at exactly that size (so the
// draw is an unscaled copy); while the size moves (zooms, tweens) the nearest
// cached raster is drawn scaled, and a new one is made only when none is
// within a step. Rasters live in the RasterCache.
#include <cstdint>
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
  bool isVector() const { return svg_ != nullptr; }

  // Engine internals: the texture and its source rect (pixels, top-left
  // origin) best suited to drawing the sprite `pixelWidth` pixels wide.
  struct Source {
    Texture2D* texture = nullptr;
    Rect src;
  };
  Source SourceForPixelWidth(float pixelWidth);
  // How many rasterised sizes are cached (tests and memory checks).
  int cachedRasterCount() const;
  // Frames a drawn width must hold before a raster is made at exactly it.
  static constexpr int kStableFrames = 4;

  Sprite();
  ~Sprite() override;

 private:
  Texture2D* MakeRaster(int width);
  struct Streak {
    int last = -1;  // frame the width was last asked for
    int frames = 0;  // consecutive frames it was asked for
  };
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float ppu_ = 100.0f;
  std::shared_ptr<const std::string> svg_;
  uint64_t rasterId_;
  std::map<int, Streak> widths_;  // drawn widths lately asked for
};

}  // namespace engine
