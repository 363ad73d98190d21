/*
 * Shows a picture on an object, opens it in a photo window on a tap, and saves the picture's file
 * name with the room. On load, FromJSON reads the named file and DecodePicture checks its header
 * before asking the cache for a texture, which then becomes the sprite. A failure along that path
 * leaves the current look in place.
 */
#include "objects/IOPhoto.h"

#include "foundation/screens/ScreenManager.h"
#include "foundation/screenshot/PhotoWindowScreen.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/StorageManager.h"
#include "engine/platform/Log.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

namespace {

// Reads four bytes, highest first: 00 00 04 00 gives 1024. The caller must make sure that at + 3
// is within the buffer. Each byte is widened to unsigned before shifting, so a top byte of 0x80 or
// more does not overflow a signed int.
uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}

}  // namespace

void IOPhoto::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({Core::ID::STICKYBOARD});
}

bool IOPhoto::OnTap(engine::Vector2 /*worldPos*/, int /*pointerId*/) {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(sfxPhotoGui, 1.0f);
  auto* window = dynamic_cast<PhotoWindowScreen*>(ScreenManager::LoadScreen("PhotoWindowScreen"));
  if (!window) {
    // The tap still counts as handled when no window opens, and the sound has already played.
    engine::Log::Error(GetName() + ": there is no photo window to open");
    return true;
  }
  if (setCanvasSizeDataOnView) window->SetSizeData(photoCanvasRect, frameCanvasRect);
  engine::SpriteRenderer* frame = photoFrame.get();
  window->SetPhoto(photoRenderer ? photoRenderer->sprite() : nullptr, frame ? frame->sprite() : nullptr);
  ScreenManager::SetScreen(window);
  return true;
}

// The name is kept even when no picture is given, so it is still saved. The sprite is centred on
// its pivot, and pixelPerUnit sets its size: at 100, a rect 512 pixels wide spans 5.12 units
// before scaling.
void IOPhoto::SetPhotoData(const std::string& url, std::shared_ptr<engine::Texture2D> picture, const engine::Rect& rect) {
  photoUrl = url;
  if (engine::SpriteRenderer* r = photoRenderer.get(); r && picture)
    r->SetSprite(engine::Sprite::Create(std::move(picture), rect, {0.5f, 0.5f}, static_cast<float>(pixelPerUnit)));
}

nlohmann::json IOPhoto::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  if (node.is_object()) node["spritePath"] = photoUrl;
  return node;
}

std::shared_ptr<engine::Texture2D> IOPhoto::DecodePicture(const std::vector<uint8_t>& bytes, const std::string& file) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The header's size is checked before anything is decoded, so a small
  // file cannot ask for a huge picture.
  if (bytes.size() > kMaxFileBytes) {
    engine::Log::Warning("IOPhoto: " + file + " is too large for a photo (" + std::to_string(bytes.size()) + " bytes)");
    return nullptr;
  }
  // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type,
  // which puts the width at byte 16 and the height at byte 20. The 24-byte minimum covers both
  // reads.
  if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
    engine::Log::Warning("IOPhoto: " + file + " is not a PNG picture");
    return nullptr;
  }
  const uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
  if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide) {
    engine::Log::Warning("IOPhoto: " + file + " is " + std::to_string(w) + " x " + std::to_string(h) +
                         " pixels, too large for a photo");
    return nullptr;
  }
  // Photos of one file share its picture, and all the pictures shown stay
  // within one budget.
  auto picture = engine::PictureCache::Get(file, bytes, static_cast<int>(w), static_cast<int>(h));
  if (!picture) engine::Log::Warning("IOPhoto: " + file + " cannot be shown");
  return picture;
}

void IOPhoto::FromJSON(const nlohmann::json& node) {
  IOSimple::FromJSON(node);
  engine::SpriteRenderer* r = photoRenderer.get();
  // A photo the room's designers gave its own picture keeps it.
  if (!r || r->sprite() || !node.is_object()) return;
  auto it = node.find("spritePath");
  if (it == node.end() || !it->is_string() || it->get<std::string>().empty()) return;
  const std::string file = it->get<std::string>();
  // Stored before the file is read, so a picture that is missing or cannot be decoded keeps its
  // name in the next save.
  photoUrl = file;
  // Unsafe names (climbing out of the storage root) and missing files read as none.
  auto bytes = StorageManager::ReadBytesNow(file, kMaxFileBytes);
  if (!bytes) {
    engine::Log::Warning(GetName() + ": the picture " + file + " is missing; the photo keeps its look");
    return;
  }
  auto picture = DecodePicture(*bytes, file);
  if (!picture) return;
  // The size is taken before the picture is moved into the sprite, as the pointer is not to be
  // used after that.
  const engine::Rect whole{0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())};
  r->SetSprite(engine::Sprite::Create(std::move(picture), whole, {0.5f, 0.5f}, static_cast<float>(pixelPerUnit)));
}

void IOPhoto::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("photoRenderer", photoRenderer);
  f.ref("photoFrame", photoFrame);
  f("pixelPerUnit", pixelPerUnit);
  f("setCanvasSizeDataOnView", setCanvasSizeDataOnView);
  f("photoCanvasRect", photoCanvasRect);
  f("frameCanvasRect", frameCanvasRect);
  f("sfxPhotoGui", sfxPhotoGui);
}

}  // namespace Game::Objects
