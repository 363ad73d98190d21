/*
 * Turns an authored JSON node into a category record, calling itself once for each sub-category. A
 * missing or wrongly typed field keeps the record's default.
 */
#include "creators/character/ItemCategory.h"

#include "engine/platform/Log.h"

namespace Game::inline Creators {

ItemCategory ItemCategory::FromJSON(const nlohmann::json& node, int depth) {
  ItemCategory c;
  // A node that is no object yields a default record with categoryType None, and such an entry in
  // a sub-category list is still added.
  if (!node.is_object()) return c;
  auto text = [&](const char* key, std::string& out) {
    if (auto it = node.find(key); it != node.end() && it->is_string()) out = *it;
  };
  auto kind = [&](const char* key, ItemCategoryType& out) {
    if (auto it = node.find(key); it != node.end() && it->is_number_integer()) out = static_cast<ItemCategoryType>(it->get<int>());
  };
  text("cellTemplate", c.cellTemplate);
  text("categoryIcon", c.categoryIcon);
  if (auto it = node.find("canEditColor"); it != node.end() && it->is_boolean()) c.canEditColor = *it;
  kind("categoryType", c.categoryType);
  kind("lastLoadedSubCategory", c.lastLoadedSubCategory);
  if (auto it = node.find("subCategoryType"); it != node.end() && it->is_array()) {
    if (depth > 0) {
      engine::Log::Warning("ItemCategory: sub-categories of a sub-category are ignored");
    } else {
      // Children are read at depth 1, where a list of their own is only logged, so the recursion
      // ends there.
      for (const auto& sub : *it) c.subCategoryType.push_back(FromJSON(sub, depth + 1));
    }
  }
  return c;
}

}  // namespace Game::Creators
