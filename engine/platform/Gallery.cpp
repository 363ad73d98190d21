#include "engine/platform/Gallery.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/FileUtil.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

// A name that stays one folder entry: anything that could climb out of the
// gallery or confuse the file system is refused rather than rewritten, so the
// caller learns about it.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  return std::none_of(name.begin(), name.end(), [](unsigned char c) {
    return c == '/' || c == '\\' || c == '\0' || c < 0x20 || c == 0x7f;
  });
}

// `fileName` itself when it is free in `dir`, else "<stem>_2<ext>", "_3", ...:
// a gallery keeps every picture, even two saved under one name.
std::string FreeName(const std::string& dir, const std::string& fileName) {
  if (!FileUtil::Exists((std::filesystem::path(dir) / fileName).string())) return fileName;
  const std::filesystem::path name(fileName);
  const std::string stem = name.stem().string(), ext = name.extension().string();
  for (int n = 2;; ++n) {
    std::string candidate = stem + "_" + std::to_string(n) + ext;
    if (!FileUtil::Exists((std::filesystem::path(dir) / candidate).string())) return candidate;
  }
}

}  // namespace

std::string Gallery::RootPath() { return (std::filesystem::path(Paths::persistentDataPath()) / "Gallery").string(); }

void Gallery::SaveImageToGallery(const std::vector<uint8_t>& png, const std::string& album, const std::string& fileName,
                                 std::function<void(bool, const std::string&)> callback) {
  auto finish = [&](bool ok, const std::string& path) {
    if (callback) callback(ok, path);
  };
  if (!IsPlainName(album) || !IsPlainName(fileName)) {
    Log::Error("Gallery: refusing to save '" + fileName + "' in album '" + album + "': not a plain file name");
    finish(false, {});
    return;
  }
  if (png.empty()) {
    Log::Error("Gallery: refusing to save '" + fileName + "': the image is empty");
    finish(false, {});
    return;
  }
  const std::string root = RootPath();
  const std::string dir = (std::filesystem::path(root) / album).string();
  const std::string path = (std::filesystem::path(dir) / FreeName(dir, fileName)).string();
  // The names are plain, but an album folder may be a link planted to lead
  // elsewhere: the path must stay in the gallery once links are followed.
  if (!FileUtil::IsInside(root, path) || !FileUtil::IsConfined(root, path)) {
    Log::Error("Gallery: refusing to save outside the gallery: '" + path + "'");
    finish(false, {});
    return;
  }
  bool ok = FileUtil::WriteFileAtomic(path, png);
  finish(ok, ok ? path : std::string());
}

void Gallery::RequestPermission(std::function<void(bool)> callback) {
  if (callback) callback(true);
}

GalleryPermission Gallery::CheckPermission() { return GalleryPermission::Granted; }

}  // namespace engine
