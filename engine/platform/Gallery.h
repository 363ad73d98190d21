#pragma once
// The device photo gallery. On this platform it is a folder of albums:
// persistentDataPath()/Gallery/<album>/<file>.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class GalleryPermission { Denied, Granted, ShouldAsk };

namespace Gallery {
// Writes the image atomically and then calls back (before returning) with
// whether it worked and the file's path. A name already taken in the album
// gets "_2", "_3", ... before its extension; nothing is overwritten. Album and file names must be plain
// names: no path separators, no "." or "..", no control characters.
void SaveImageToGallery(const std::vector<uint8_t>& png, const std::string& album, const std::string& fileName,
                        std::function<void(bool ok, const std::string& path)> callback = {});
// A desktop folder needs no permission: always granted.
void RequestPermission(std::function<void(bool granted)> callback);
GalleryPermission CheckPermission();
// The folder albums live in.
std::string RootPath();
}  // namespace Gallery

}  // namespace engine
