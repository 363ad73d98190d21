#pragma once
// A printed photo: an ordinary prop that shows a picture and opens it large
// in the photo window when tapped. It keeps the picture's storage file name
// in the room's save ("spritePath") and shows the same picture when the room
// comes back. A photo whose template already shows a picture keeps it.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "objects/IOSimple.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Texture2D;
}  // namespace engine

namespace Game::inline Objects {

class IOPhoto : public IOSimple {
  ENGINE_COMPONENT(IOPhoto)
 public:
  // Pictures larger than this on a side, or files larger than kMaxFileBytes,
  // are not shown (the template's look stays).
  static constexpr int kMaxPictureSide = 4096;
  static constexpr size_t kMaxFileBytes = 32u << 20;

  // --- authored ---
  engine::Ref<engine::SpriteRenderer> photoRenderer;
  // May be absent.
  engine::Ref<engine::SpriteRenderer> photoFrame;
  int pixelPerUnit = 256;
  // When set, the photo window is laid out with the two rects (anchored x,
  // y, width, height in canvas units).
  bool setCanvasSizeDataOnView = false;
  engine::Rect photoCanvasRect;
  engine::Rect frameCanvasRect;
  std::string sfxPhotoGui = "sfx_photo on GUI";

  // --- state ---
  // Storage-relative file of the picture; empty for a photo never given one.
  std::string photoUrl;

  engine::SpriteRenderer* PhotoRenderer() const { return photoRenderer.get(); }

  void Init() override;
  // Opens the photo window with this photo's picture; always consumed.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // The photo shows `rect` (pixels) of `picture`, centred, and remembers `url`.
  void SetPhotoData(const std::string& url, std::shared_ptr<engine::Texture2D> picture, const engine::Rect& rect);
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

  // The picture in `bytes` when it is a PNG of a size a photo can show and
  // it fits the pictures' budget (shared with every photo of the same file);
  // null (with a log line naming `file`) otherwise.
  static std::shared_ptr<engine::Texture2D> DecodePicture(const std::vector<uint8_t>& bytes, const std::string& file);
};

}  // namespace Game::Objects