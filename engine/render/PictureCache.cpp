/*
 * Shares decoded pictures through a map of weak pointers: the callers own the pictures, and the
 * map only finds those still alive. Get tries the map first, then checks the side lengths and the
 * budget, and decodes last, so a picture declared too large is refused before it is decoded. Live
 * prunes and adds up in one pass, so a budget check counts only pictures someone still holds.
 */
#include "engine/render/PictureCache.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// The size is kept beside the weak pointer so Live can add it up without locking the picture.
struct Held {
  std::weak_ptr<Texture2D> picture;
  size_t bytes = 0;
};

// Never destroyed: pictures may outlive static destruction order.
std::map<std::string, Held>& Pictures() {
  static auto* held = new std::map<std::string, Held>;
  return *held;
}

// Forgets pictures no one holds any more; the bytes the rest take.
size_t Live() {
  size_t total = 0;
  auto& held = Pictures();
  for (auto it = held.begin(); it != held.end();) {
    if (it->second.picture.expired()) {
      it = held.erase(it);
      continue;
    }
    total += it->second.bytes;
    ++it;
  }
  return total;
}
}  // namespace

size_t PictureCache::budget() {
  // One largest picture takes 4096 x 4096 x 4 = 67108864 bytes, so a 32 MB raster budget still
  // gives 64 MB here.
  return std::max(RasterCache::budget(), static_cast<size_t>(kMaxSide) * kMaxSide * 4);
}

size_t PictureCache::bytes() { return Live(); }

std::shared_ptr<Texture2D> PictureCache::Get(const std::string& name, const std::vector<uint8_t>& bytes, int width,
                                             int height) {
  const std::string& key = name;
  // Length and content hash join the name, so a rewritten file gets its own id while holders of
  // the old picture keep theirs.
  const std::string id =
      name + '\n' + std::to_string(bytes.size()) + '\n' +
      std::to_string(std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
  auto& held = Pictures();
  // An entry can outlast its picture; lock() then gives null and the file is decoded again below.
  if (auto it = held.find(id); it != held.end())
    if (std::shared_ptr<Texture2D> picture = it->second.picture.lock()) return picture;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    Log::Warning("Picture " + key + ": " + std::to_string(width) + "x" + std::to_string(height) +
                 " pixels is past the largest picture; not shown");
    return nullptr;
  }
  const size_t need = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  const size_t used = Live();
  if (used + need > budget()) {
    Log::Warning("Picture " + key + ": the " + std::to_string(used) + " bytes of pictures shown leave no room for " +
                 std::to_string(need) + " more; not shown");
    return nullptr;
  }
  std::shared_ptr<Texture2D> picture = Texture2D::LoadImage(bytes);
  if (!picture) return nullptr;
  // The header's size is what was budgeted; a file that decodes to another is refused.
  if (picture->width() != width || picture->height() != height) {
    Log::Warning("Picture " + key + " decodes to another size than its header gives; not shown");
    return nullptr;
  }
  // Recorded only after every check has passed, so a refused picture takes nothing from the
  // budget.
  held[id] = Held{picture, need};
  return picture;
}

}  // namespace engine
