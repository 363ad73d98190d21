/*
 * Loads a creator's settings and its catalogues, then answers category queries across all of them.
 * FromJSON takes the entity type first, since that picks the catalogue class; the queries then
 * join the catalogues' lists in the order they were loaded.
 */
#include "creators/object/EntityCreatorAssetManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/Asset.h"

namespace Game::inline Creators {

namespace {
// Limits on what one node can add; entries beyond them are dropped without a warning.
constexpr size_t kMaxCategories = 64;
constexpr size_t kMaxCatalogues = 16;
}  // namespace

void EntityCreatorAssetManagerBase::FromJSON(const nlohmann::json& node, const std::string& source) {
  if (!node.is_object()) {
    engine::Log::Warning(source + ": an object creator manager must be an object");
    return;
  }
  auto text = [&](const char* key, std::string& out) {
    // A missing key or a value that is not a string leaves the field as it was.
    if (auto it = node.find(key); it != node.end() && it->is_string()) out = *it;
  };
  std::string kind;
  text("entityType", kind);
  // Must come before the catalogues are loaded below. Without an entityType in the node an empty
  // string is parsed.
  entityType = ParseEntityType(kind);
  text("entityDisplayStand", entityDisplayStand);
  text("displayIcon", displayIcon);
  text("draggableItemPrefab", draggableItemPrefab);
  text("draggablePatternItem", draggablePatternItem);
  text("creatorEntityGuid", creatorEntityGuid);
  text("basePrefabGuid", basePrefabGuid);
  if (auto it = node.find("entityItemCategories"); it != node.end() && it->is_array())
    for (const auto& c : *it)
      if (entityItemCategories.size() < kMaxCategories) entityItemCategories.push_back(ItemCategory::FromJSON(c));
  if (auto it = node.find("entityAssetDataList"); it != node.end() && it->is_array()) {
    for (const auto& key : *it) {
      // The limit counts loaded catalogues, so a path that fails takes no place.
      if (!key.is_string() || entityAssetDataList.size() >= kMaxCatalogues) continue;
      const std::string path = key.get<std::string>();
      std::shared_ptr<EntityCreatorAssetDataBase> data;
      // Every type other than Hat is read with the cloth keys.
      if (entityType == EntityType::Hat)
        data = engine::Assets::Load<HatAssetData>(path);
      else
        data = engine::Assets::Load<ClothAssetData>(path);
      if (data)
        entityAssetDataList.push_back(std::move(data));
      else
        engine::Log::Warning(source + ": the catalogue " + path + " did not load");
    }
  }
}

// Duplicates are kept: catalogues with 3 and 2 items of a category give 5, the first catalogue's
// leading.
AssetList EntityAssetManager::GetAllWearableAssetsList(ItemCategoryType type) const {
  AssetList out;
  for (const auto& data : entityAssetDataList) {
    AssetList part = data->GetObjectAssetsList(type);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// Joined the same way, from the colour lists; a category without a colour key gives an empty
// result.
AssetList EntityAssetManager::GetAllColorAssetsList(ItemCategoryType type) const {
  AssetList out;
  for (const auto& data : entityAssetDataList) {
    AssetList part = data->GetColorsList(type);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

}  // namespace Game::Creators
