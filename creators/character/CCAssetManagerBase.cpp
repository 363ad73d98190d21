/*
 * Reads one character kind's creator settings from a JSON table and answers queries by joining the
 * lists of its item databases. FromJSON fills the settings and loads the databases; it has to run
 * before the queries, which find nothing without them. The random picks build the joined list
 * first and then draw an index from it, so items of different databases compete as one list.
 */
#include "creators/character/CCAssetManagerBase.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Asset.h"

namespace Game::inline Creators {

namespace {
// Limits on what a table can add. Entries beyond them are dropped without a log line.
constexpr size_t kMaxCategories = 64;
constexpr size_t kMaxDatabases = 16;
}  // namespace

void CCAssetManagerBase::FromJSON(const nlohmann::json& node, const std::string& source) {
  if (!node.is_object()) {
    engine::Log::Warning(source + ": an asset manager must be an object");
    return;
  }
  // A key that is absent or of another type leaves the default in place. A number written with a
  // decimal point, such as 300.0, is not an integer here and is passed over as well.
  auto integer = [&](const char* key, int& out) {
    if (auto it = node.find(key); it != node.end() && it->is_number_integer()) out = *it;
  };
  auto text = [&](const char* key, std::string& out) {
    if (auto it = node.find(key); it != node.end() && it->is_string()) out = *it;
  };
  int type = 0;
  integer("characterType", type);
  characterType = static_cast<CharacterType>(type);
  text("characterDisplayIcon", characterDisplayIcon);
  integer("width", width);
  integer("height", height);
  integer("depth", depth);
  // A render target of a sane size whatever the table says.
  width = std::clamp(width, 16, 2048);
  height = std::clamp(height, 16, 2048);
  if (auto it = node.find("orthographicSize"); it != node.end() && it->is_number()) orthographicSize = *it;
  // Written as a negated test so that zero, negative values and NaN all fall back to 3.5.
  if (!(orthographicSize > 0)) orthographicSize = 3.5f;
  text("mannequinGuid", mannequinGuid);
  text("basePrefabGuid", basePrefabGuid);
  text("baseBodyWearGuid", baseBodyWearGuid);
  if (auto it = node.find("CCItemCategories"); it != node.end() && it->is_array())
    for (const auto& c : *it)
      if (CCItemCategories.size() < kMaxCategories) CCItemCategories.push_back(ItemCategory::FromJSON(c));
  if (auto it = node.find("characterAssetsList"); it != node.end() && it->is_array()) {
    for (const auto& key : *it) {
      // Only databases that loaded count towards the limit, so a path that fails does not use up a
      // place.
      if (!key.is_string() || characterAssetsList.size() >= kMaxDatabases) continue;
      if (auto db = engine::Assets::Load<CharacterAssetData>(key.get<std::string>()))
        characterAssetsList.push_back(db);
      else
        engine::Log::Warning(source + ": the asset database " + key.get<std::string>() + " did not load");
    }
  }
}

// The pointer leads into CCItemCategories and holds only while that vector is unchanged.
const std::vector<ItemCategory>* CharacterAssetManager::GetCcItemSubCategory(const ItemCategory& category) const {
  for (const ItemCategory& c : CCItemCategories)
    if (c.categoryType == category.categoryType) return &c.subCategoryType;
  return nullptr;
}

// Joins the databases in the order the table lists them. The first entry of the first list that
// has items therefore becomes index 0, the one GetRandomWearableAsset favours.
AssetList CharacterAssetManager::GetAllWearableAssetsList(ItemCategoryType type) const {
  AssetList out;
  for (const auto& db : characterAssetsList) {
    if (!db) continue;
    AssetList part = db->GetWearableList(type);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

AssetList CharacterAssetManager::GetAllColorAssetsList(ItemCategoryType type) const {
  AssetList out;
  for (const auto& db : characterAssetsList) {
    if (!db) continue;
    AssetList part = db->GetColorsList(type);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// With the flag set and five items, index 0 comes up about half the time and each of the other
// four about one time in eight. Without it each of the five has one chance in five.
std::shared_ptr<CustomizableAsset> CharacterAssetManager::GetRandomWearableAsset(ItemCategoryType type,
                                                                                 bool sameProbabilityForNone) const {
  const AssetList list = GetAllWearableAssetsList(type);
  const int count = static_cast<int>(list.size());
  if (count == 0) return nullptr;
  int index = 0;
  if (!sameProbabilityForNone) {
    index = engine::Random::Range(0, count);
  } else if (count > 1 && engine::Random::value() >= 0.5f) {
    index = engine::Random::Range(1, count);
  }
  return list[index];
}

std::shared_ptr<CustomizableAsset> CharacterAssetManager::GetRandomColorAsset(ItemCategoryType type) const {
  const AssetList list = GetAllColorAssetsList(type);
  if (list.empty()) return nullptr;
  return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

std::shared_ptr<CustomizableAsset> CharacterAssetManager::GetRandomColorAsset(ItemCategoryType type, int minRange,
                                                                              int maxRange) const {
  const AssetList list = GetAllColorAssetsList(type);
  const int count = static_cast<int>(list.size());
  if (count == 0) return nullptr;
  // The bounds are pulled in so that at least one index remains. For (0, 30) and 12 colours lo is
  // 0 and hi is 12; with 50 colours hi stays 30. For (40, 50) and 12 colours lo is 11 and hi is
  // 12, which gives the last colour. As lo is at most count - 1, the second clamp's limits are in
  // order.
  const int lo = std::clamp(minRange, 0, count - 1);
  const int hi = std::clamp(maxRange, lo + 1, count);
  return list[engine::Random::Range(lo, hi)];
}

}  // namespace Game::Creators
