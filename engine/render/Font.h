#pragma once
// A font face by file. The UI uses the default faces (DejaVu Sans and its
// bold); others load from a TTF path under the content folder.
#include <memory>
#include <string>

#include "engine/scene/Asset.h"

namespace engine {

class Font : public Asset {
 public:
  explicit Font(std::string path, std::string boldPath = "") : path_(std::move(path)), boldPath_(std::move(boldPath)) {}
  const std::string& path() const { return path_; }
  // The face used for bold text (the regular face when empty).
  const std::string& boldPath() const { return boldPath_.empty() ? path_ : boldPath_; }

  // DejaVu Sans, regular and bold.
  static std::shared_ptr<Font> Default();

 private:
  std::string path_;
  std::string boldPath_;
};

}  // namespace engine
