/*
 * Turns the text of a garment part into a sprite. FromValue picks the route: nothing, a picture or
 * a sprite asset. LoadPicture runs its checks from cheap to costly, path, file size, header and
 * image sides, and decodes only what passes them all. Each refusal is logged through Refuse and
 * comes back as null.
 */
#include "characters/wearables/wear/StoredPartSprite.h"

#include <cstdint>
#include <vector>

#include "foundation/assets/AssetLoader.h"
#include "foundation/storage/StorageManager.h"
#include "engine/platform/Log.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Game::inline Characters::StoredPartSprite {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Needs at + 3 to lie inside the buffer. Each byte is widened before the shift, as a top byte of
// 0x80 or more would not fit a signed int. Bytes 00 00 08 00 give 2048.
uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}

// The size the PNG header claims, so a huge image is refused before it is
// unpacked; false when the bytes are not a PNG.
bool ReadPngSize(const std::vector<uint8_t>& b, uint32_t& width, uint32_t& height) {
  // Signature 8, chunk length 4, chunk type 4, width 4 and height 4 make 24 bytes, so the reads
  // below end at index 23 at most.
  if (b.size() < 24) return false;
  for (size_t i = 0; i < 8; ++i)
    if (b[i] != kPngSignature[i]) return false;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
  width = BigEndian32(b, 16);
  height = BigEndian32(b, 20);
  return true;
}

void Refuse(const std::string& path, const std::string& why) {
  engine::Log::Warning("Stored picture " + path + " " + why + "; the part keeps its look");
}

}  // namespace

std::shared_ptr<engine::Sprite> LoadPicture(const std::string& path, float pixelsPerUnit) {
  if (!StorageManager::IsSafeName(path)) {
    Refuse(path, "lies outside the storage");
    return nullptr;
  }
  // Too large a file is refused (logged) before it is read.
  std::optional<std::vector<uint8_t>> bytes = StorageManager::ReadBytesNow(path, kMaxFileBytes);
  if (!bytes) {
    Refuse(path, "is missing or too large");
    return nullptr;
  }
  uint32_t w = 0, h = 0;
  if (!ReadPngSize(*bytes, w, h)) {
    Refuse(path, "is not a PNG picture");
    return nullptr;
  }
  // A side of exactly 2048 passes and 2049 does not. The limit also keeps the later casts to int
  // in range.
  if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide) {
    Refuse(path, "is too large (" + std::to_string(w) + "x" + std::to_string(h) + ")");
    return nullptr;
  }
  std::shared_ptr<engine::Texture2D> texture =
      engine::PictureCache::Get(path, *bytes, static_cast<int>(w), static_cast<int>(h));
  if (!texture) {
    Refuse(path, "does not decode, or the pictures shown leave no room for it");
    return nullptr;
  }
  const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, pixelsPerUnit);
}

std::optional<std::shared_ptr<engine::Sprite>> FromValue(const std::string& value, float pixelsPerUnit) {
  // This is a filled optional holding a null sprite, which tells the caller to show nothing;
  // nullopt would tell it to change nothing.
  if (value == "none") return std::shared_ptr<engine::Sprite>{};
  if (value.find("png") != std::string::npos) {
    std::shared_ptr<engine::Sprite> picture = LoadPicture(value, pixelsPerUnit);
    // Passing the null on would read as "none" and clear the part.
    if (!picture) return std::nullopt;
    return picture;
  }
  return AssetLoader::LoadAssetByGUID<engine::Sprite>(value);
}

}  // namespace Game::Characters::StoredPartSprite
