/*
 * Reads a catalogue's arrays into lists by JSON key and answers queries by category. Each subclass
 * only maps categories to keys, so several categories can share one list, and a null key means the
 * category has none. FromJSON must run before the queries, which otherwise give empty lists.
 */
#include "creators/object/EntityCreatorAssetData.h"

#include "creators/object/ObjectAsset.h"
#include "engine/platform/Log.h"

namespace Game::inline Creators {

AssetList EntityCreatorAssetDataBase::List(const char* key) const {
  // Tested first because a std::string key cannot be built from null.
  if (!key) return {};
  auto it = lists_.find(key);
  return it == lists_.end() ? AssetList{} : it->second;
}

AssetList EntityCreatorAssetDataBase::GetObjectAssetsList(ItemCategoryType type) const {
  return List(ItemListKey(type));
}

AssetList EntityCreatorAssetDataBase::GetColorsList(ItemCategoryType type) const { return List(ColorListKey(type)); }

void EntityCreatorAssetDataBase::FromJSON(const nlohmann::json& node, const std::string& source) {
  if (!node.is_object()) {
    engine::Log::Warning(source + ": an object catalogue must be an object");
    return;
  }
  if (auto it = node.find("description"); it != node.end() && it->is_string()) description = *it;
  for (const auto& [key, list] : node.items()) {
    // Skips the description and other plain values; every array is kept under its own key, even
    // one no category reads.
    if (!list.is_array()) continue;
    // Reading a second node adds to the lists already there, and the limit counts both.
    AssetList& out = lists_[key];
    for (const auto& item : list) {
      // Only accepted items count, so entries that make no asset use up no room. With 500 held,
      // one more entry logs the warning and ends this list; the next key is still read.
      if (out.size() >= kMaxItemsPerList) {
        engine::Log::Warning(source + ": \"" + key + "\" holds more than " + std::to_string(kMaxItemsPerList) +
                             " items; the rest are left out");
        break;
      }
      if (auto asset = MakeObjectAsset(item, source + " " + key)) out.push_back(std::move(asset));
    }
  }
}

const char* ClothAssetData::ItemListKey(ItemCategoryType type) const {
  using T = ItemCategoryType;
  switch (type) {
    case T::Drapery: return "drapeAssets";
    case T::ShirtSleeve: return "shirtSleeveAssets";
    case T::BaseShape: return "baseShapeAssets";
    case T::Sticker: return "stickerAssets";
    case T::Pattern: return "baseTextureAssets";
    default: return nullptr;
  }
}

const char* ClothAssetData::ColorListKey(ItemCategoryType type) const {
  using T = ItemCategoryType;
  switch (type) {
    // Shapes, sleeves and drapes share one set of gradients, while patterns have colours of their
    // own.
    case T::Drapery:
    case T::ShirtSleeve:
    case T::BaseShape: return "gradientColorAssets";
    case T::Pattern: return "colorAssets";
    default: return nullptr;
  }
}

const char* HatAssetData::ItemListKey(ItemCategoryType type) const {
  using T = ItemCategoryType;
  switch (type) {
    case T::BaseShape: return "baseShapeAssets";
    case T::BaseTexture: return "baseTextureAssets";
    case T::Embellishment: return "embellishmentAssets";
    case T::Feather: return "featherAssets";
    case T::Sticker: return "stickerAssets";
    // For hats the gradients are also offered as items, under BaseColor.
    case T::BaseColor: return "gradientColorAssets";
    default: return nullptr;
  }
}

const char* HatAssetData::ColorListKey(ItemCategoryType type) const {
  return type == ItemCategoryType::BaseTexture ? "gradientColorAssets" : nullptr;
}

}  // namespace Game::Creators
