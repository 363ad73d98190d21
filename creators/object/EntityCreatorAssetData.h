#pragma once
// A catalogue of the object creator: the items and colours of each category
// of one kind, authored as a table
//   {"description": ..., "baseShapeAssets": [item, ...], "baseTextureAssets": [...], ...}
// (items as ObjectAsset.h describes). A category the catalogue does not
// list gives an empty list.
#include <map>
#include <memory>
#include <string>

#include "creators/character/CustomizableAsset.h"
#include "creators/character/ItemCategory.h"
#include "foundation/assets/TableAssetWithPreBuild.h"

namespace Game::inline Creators {

class EntityCreatorAssetDataBase : public TableAssetWithPreBuild {
 public:
  // Lists above this length are cut (logged).
  static constexpr size_t kMaxItemsPerList = 500;

  std::string description;

  // New lists, in list order.
  virtual AssetList GetObjectAssetsList(ItemCategoryType type) const;
  virtual AssetList GetColorsList(ItemCategoryType type) const;

  void FromJSON(const nlohmann::json& node, const std::string& source) override;

 protected:
  // The list key a category reads for items and for colours; null for none.
  virtual const char* ItemListKey(ItemCategoryType type) const = 0;
  virtual const char* ColorListKey(ItemCategoryType type) const = 0;

 private:
  AssetList List(const char* key) const;
  std::map<std::string, AssetList> lists_;
};

// baseShapeAssets, shirtSleeveAssets, drapeAssets, baseTextureAssets
// (patterns), stickerAssets, gradientColorAssets, colorAssets.
class ClothAssetData : public EntityCreatorAssetDataBase {
 protected:
  const char* ItemListKey(ItemCategoryType type) const override;
  const char* ColorListKey(ItemCategoryType type) const override;
};

// baseShapeAssets, baseTextureAssets, embellishmentAssets, featherAssets,
// stickerAssets, gradientColorAssets.
class HatAssetData : public EntityCreatorAssetDataBase {
 protected:
  const char* ItemListKey(ItemCategoryType type) const override;
  const char* ColorListKey(ItemCategoryType type) const override;
};

}  // namespace Game::Creators