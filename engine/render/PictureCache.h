#pragma once
// Pictures decoded from stored files (photos, hat and outfit pictures),
// shared by everything that shows the same file: each is decoded once and
// held by its users only. What all of them hold together stays within the
// raster cache's byte budget (4 bytes a pixel), and never below one picture
// of kMaxSide on a side, so a file can never make the game hold more.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

class PictureCache {
 public:
  static constexpr int kMaxSide = 4096;

  // The picture of these file bytes when one is held (the same `name` and
  // the same bytes: a rewritten file is decoded again); else `bytes` decoded,
  // if its `width` x `height` (from the file's header) fits what is left of
  // the budget. Null, with a log line naming `name`, when it does not fit or
  // does not decode.
  static std::shared_ptr<Texture2D> Get(const std::string& name, const std::vector<uint8_t>& bytes, int width,
                                        int height);
  // Bytes of pixels the held pictures take.
  static size_t bytes();
  // The most they may take.
  static size_t budget();
};

}  // namespace engine
