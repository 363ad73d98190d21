/*
 * Pure helpers for a garment's parts: where each picture is stored, how large it is rendered and
 * how one gradient spans both pieces of a limb. Nothing here keeps state, so the calls need no
 * order.
 */
#include "creators/object/ClothPartInfo.h"

#include "creators/object/EntityType.h"

namespace Game::inline Creators {

std::string ClothPartInfo::SavePath() { return std::string(CustomObjectPaths::kRoot) + "Shirt/Sprites/"; }

std::string ClothPartInfo::SlotId(const std::string& customisedGuid) {
  const size_t slash = customisedGuid.rfind('/');
  // Without a slash the whole GUID is the slot; one that ends in a slash gives an empty slot.
  return slash == std::string::npos ? customisedGuid : customisedGuid.substr(slash + 1);
}

std::string ClothPartInfo::ImagePath(const std::string& slotId, const std::string& key) {
  return SavePath() + slotId + "/" + key + ".png";
}

ClothPartInfo::RenderTarget ClothPartInfo::RenderTargetFor(int textureWidth, int textureHeight) {
  RenderTarget t;
  t.width = 2 * textureWidth;
  t.height = 2 * textureHeight;
  // A 512 x 256 texture gives a 1024 x 512 target and a size of 1.28.
  t.orthographicSize = static_cast<float>(textureHeight) / 200.0f;
  return t;
}

float ClothPartInfo::LimbDrop(ItemCategoryType category) {
  switch (category) {
    case ItemCategoryType::ShirtSleeve: return 0.594f;
    case ItemCategoryType::PantSleeve: return 1.068f;
    default: return 0.75f;
  }
}

ClothPartInfo::Gradient ClothPartInfo::CalculateColorInfo(const std::optional<engine::Bounds>& upper,
                                                          const std::optional<engine::Bounds>& lower,
                                                          ItemCategoryType category) {
  const float b = LimbDrop(category);
  float c = 0, d = 0;
  std::optional<engine::Bounds> low = lower;
  // Moves a copy of the lower box into the upper piece's space, where both ends can be compared.
  if (low) low->center.y -= b;
  if (upper && low) {
    c = (upper->max().y + low->min().y) / 2;
    d = (upper->max().x - low->min().y) / 3;
  } else if (upper) {
    c = (upper->max().y + upper->min().y) / 2;
    d = (upper->max().x - upper->min().y) / 3;
  } else if (low) {
    c = low->min().y / 2;
    d = (low->max().x - low->min().y) / 3;
  }
  // The lower piece's own space sits b further down, so the same height reads b higher there: with
  // b 0.594, an upper top of 0.5 and a lower bottom of -0.5, c is -0.297 and the lower offset
  // 0.297.
  return {c, b + c, d, d};
}

}  // namespace Game::Creators
