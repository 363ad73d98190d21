#pragma once
// An item database of the character creator: typed lists of item assets
// and colours, authored as a table
//   {"description": ..., "faceAssets": [item, ...], "eyeAssets": [...], ...,
//    "colorAssets": [...], "skinColorAssets": [...], "gradientColorAssets": [...]}
// (items as CustomizableAsset.h describes). Each category type reads one
// list; a type the database does not list gives an empty list.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/TableAssetWithPreBuild.h"
#include "creators/character/CustomizableAsset.h"
#include "creators/character/ItemCategory.h"

namespace Game::inline Creators {

class CharacterAssetDataBase : public TableAssetWithPreBuild {
 public:
  // Lists above this length are cut (logged).
  static constexpr size_t kMaxItemsPerList = 500;

  std::string description;

  // New lists, in list order.
  virtual AssetList GetWearableList(ItemCategoryType type) const;
  virtual AssetList GetColorsList(ItemCategoryType type) const;

  void FromJSON(const nlohmann::json& node, const std::string& source) override;

 protected:
  // The list key each category type reads, for items and for colours.
  virtual const char* WearableListKey(ItemCategoryType type) const = 0;
  virtual const char* ColorListKey(ItemCategoryType type) const = 0;

 private:
  std::map<std::string, AssetList> lists_;
};

// The adults' database.
class CharacterAssetData : public CharacterAssetDataBase {
 protected:
  const char* WearableListKey(ItemCategoryType type) const override;
  const char* ColorListKey(ItemCategoryType type) const override;
};

}  // namespace Game::Creators