#pragma once
// A writable RGBA8 texture. Pixels live on the CPU; Apply() marks them for
// upload and the renderer uploads before the next draw. Pixel coordinates
// have their origin at the bottom left, like the rest of the engine.
//
// Textures made from a file (SVG rasters, sprite images) can make their pixels
// again, so once uploaded they drop the CPU copy and the renderer's copy is
// the only one; reading pixels brings them back (until the next draw), and
// writing any makes the CPU copy the texture's own again.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"
#include "engine/scene/Asset.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };

namespace detail {
struct TextureAccess;
}

class Texture2D : public Asset {
 public:
  // Transparent black, at least 1x1.
  Texture2D(int width, int height);
  ~Texture2D() override;
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  // Out-of-range coordinates clamp to the edge when reading and are ignored
  // when writing.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
  void SetPixel32(int x, int y, Color32 c);
  // Row by row from the bottom row up (width * height entries).
  std::vector<Color32> GetPixels32() const;
  std::vector<Color> GetPixels() const;
  // A vector of the wrong length is logged and ignored.
  void SetPixels32(const std::vector<Color32>& px);
  void SetPixels(const std::vector<Color>& px);
  // Fill every pixel.
  void Fill(Color32 c);
  // New size; the contents become transparent black.
  void Reinitialize(int width, int height);
  const Color32* data() const;
  // Whether the CPU copy of the pixels is held right now.
  bool pixelsResident() const { return !pixels_.empty(); }

  // Upload the CPU pixels before the next draw.
  void Apply();

  FilterMode filterMode() const { return filter_; }
  void SetFilterMode(FilterMode m);

  // Copy `source` (pixels, bottom-left origin) of the active render texture,
  // or of the screen when none is active, to (destX, destY) of this texture.
  void ReadPixels(const Rect& source, int destX, int destY);

  // PNG file bytes; empty (with a log line) on failure.
  std::vector<uint8_t> EncodeToPNG() const;
  // Decodes PNG (or any format SDL_image reads); nullptr with a log line on bad data.
  static std::shared_ptr<Texture2D> LoadImage(const std::vector<uint8_t>& bytes);
  // Replaces this texture's size and contents; false (contents kept) on bad data.
  bool LoadImageInto(const std::vector<uint8_t>& bytes);

  // A shared 1x1 white texture (lines, dots, solid quads).
  static Texture2D* WhiteTexture();

 private:
  friend struct detail::TextureAccess;
  // Brings dropped pixels back; a no-op when they are held.
  void EnsurePixels() const;
  // Before a write: the pixels become the texture's own, never dropped.
  void Own();
  int width_ = 1, height_ = 1;
  mutable std::vector<Color32> pixels_;  // bottom row first; empty while dropped
  // Makes the pixels again (bottom row first); set only for textures from a file.
  std::function<std::vector<Color32>()> remake_;
  FilterMode filter_ = FilterMode::Bilinear;
  // Renderer-side copy, owned by the render device; see detail/RenderDevice.h.
  mutable void* gpu_ = nullptr;
  mutable int gpuGeneration_ = -1;
  mutable bool gpuDirty_ = true;
  mutable int opaque_[4] = {0, 0, 0, 0};  // x, y, w, h of the opaque part at the last upload (top-left origin)
};

}  // namespace engine
