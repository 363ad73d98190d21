#pragma once
// What the object creator offers one kind of object: its categories in
// display order, its catalogues, the stand it is designed on, the sticker
// templates and the GUIDs of the designer template and the room item a
// designed object becomes. Authored as a table
//   {"entityType": "Shirt", "entityDisplayStand": prefab path, "displayIcon": sprite path,
//    "entityItemCategories": [category, ...], "entityAssetDataList": [table path, ...],
//    "draggableItemPrefab": prefab path, "draggablePatternItem": prefab path,
//    "creatorEntityGuid": ..., "basePrefabGuid": ...}
// The catalogues are read as the kind's own (ClothAssetData for Shirt,
// HatAssetData for Hat).
#include <memory>
#include <string>
#include <vector>

#include "creators/character/ItemCategory.h"
#include "creators/object/EntityCreatorAssetData.h"
#include "creators/object/EntityType.h"
#include "foundation/assets/TableAssetWithPreBuild.h"

namespace Game::inline Creators {

class EntityCreatorAssetManagerBase : public TableAssetWithPreBuild {
 public:
  EntityType entityType = EntityType::None;
  std::string entityDisplayStand, displayIcon;
  std::vector<ItemCategory> entityItemCategories;
  std::vector<std::shared_ptr<EntityCreatorAssetDataBase>> entityAssetDataList;
  std::string draggableItemPrefab, draggablePatternItem;
  std::string creatorEntityGuid, basePrefabGuid;

  virtual AssetList GetAllWearableAssetsList(ItemCategoryType /*type*/) const { return {}; }
  virtual AssetList GetAllColorAssetsList(ItemCategoryType /*type*/) const { return {}; }
  const std::vector<ItemCategory>& GetEntityItemCategories() const { return entityItemCategories; }

  void FromJSON(const nlohmann::json& node, const std::string& source) override;
};

class EntityAssetManager : public EntityCreatorAssetManagerBase {
 public:
  // The shipped managers.
  static constexpr const char* kShirtKey = "tables/objectcreator/ShirtAssetManager.json";
  static constexpr const char* kHatKey = "tables/objectcreator/HatAssetManager.json";

  // Every catalogue's list for the category, one after another in list order.
  AssetList GetAllWearableAssetsList(ItemCategoryType type) const override;
  AssetList GetAllColorAssetsList(ItemCategoryType type) const override;
};

}  // namespace Game::Creators