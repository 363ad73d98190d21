#pragma once
// A garment part named by a user-made part file: "none", a stored PNG picture
// or a sprite asset GUID. Pictures come only from the writable storage, are
// checked for size before they are decoded, and become a sprite over the
// whole image pivoted at its centre.
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Sprite;
}

namespace Game::inline Characters::StoredPartSprite {

// Larger files or images are refused (logged) and the part keeps its look.
inline constexpr size_t kMaxFileBytes = 8u * 1024u * 1024u;
inline constexpr int kMaxImageSide = 2048;

// The sprite a part value names: none for "none" or a GUID that names no
// sprite; nullopt (logged) when a picture cannot be used, so the caller keeps
// what it shows. Empty values are the caller's to skip.
std::optional<std::shared_ptr<engine::Sprite>> FromValue(const std::string& value, float pixelsPerUnit);

// A stored PNG picture as a sprite; null (logged) when the path is unsafe,
// the file is missing, too large, or does not decode.
std::shared_ptr<engine::Sprite> LoadPicture(const std::string& path, float pixelsPerUnit);

}  // namespace Game::Characters::StoredPartSprite