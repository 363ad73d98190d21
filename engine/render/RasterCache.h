#pragma once
// The SVG rasters sprites draw with, in one cache bounded by bytes (4 per
// pixel; each raster is held once, by the renderer). The raster used longest
// ago goes first, except rasters drawn this frame or the one before: they are
// on screen, and dropping one would only make it again next frame.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class Texture2D;

class RasterCache {
 public:
  // The budget in bytes (default 32 MB); lowering it drops rasters at once.
  static void SetBudget(size_t bytes);
  static size_t budget();
  // Bytes of pixels the cached rasters hold.
  static size_t bytes();
  // How many rasters are cached.
  static int count();
  // Drops every raster.
  static void Clear();

  // Engine internals, for Sprite. `owner` is a sprite's raster id.
  // The raster of `owner` `width` pixels wide, marked used; nullptr when none.
  static Texture2D* Find(uint64_t owner, int width);
  // The cached width of `owner` nearest to `width` (by ratio); 0 when none.
  static int Nearest(uint64_t owner, int width);
  // Drops old rasters until `bytes` more fit; false when they still do not.
  static bool MakeRoom(size_t bytes);
  // Adds (or replaces) a raster, marked used.
  static Texture2D* Insert(uint64_t owner, int width, std::shared_ptr<Texture2D> tex);
  // Drops every raster of `owner`.
  static void Forget(uint64_t owner);
  static int CountFor(uint64_t owner);
};

}  // namespace engine
