#pragma once
// What the creator offers one kind of character: its category column, its
// item databases, the character camera's render settings and the GUIDs of
// the mannequin template, the room character a saved slot becomes and the
// garment template of the mannequin's body wear. Authored as a table
//   {"characterType": 1, "characterDisplayIcon": sprite path, "width": 300,
//    "height": 512, "depth": 24, "orthographicSize": 3.5,
//    "CCItemCategories": [category, ...], "characterAssetsList": [table path, ...],
//    "mannequinGuid": ..., "basePrefabGuid": ..., "baseBodyWearGuid": ...}
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/TableAssetWithPreBuild.h"
#include "characters/CharacterType.h"
#include "creators/character/CharacterAssetDataBase.h"
#include "creators/character/ItemCategory.h"
#include "engine/core/Random.h"

namespace Game::inline Creators {

class CCAssetManagerBase : public TableAssetWithPreBuild {
 public:
  CharacterType characterType = CharacterType::None;
  std::string characterDisplayIcon;
  int width = 300, height = 512, depth = 24;
  float orthographicSize = 3.5f;
  std::vector<ItemCategory> CCItemCategories;
  std::vector<std::shared_ptr<CharacterAssetDataBase>> characterAssetsList;
  std::string mannequinGuid, basePrefabGuid, baseBodyWearGuid;

  const std::vector<ItemCategory>& GetCCItemCategories() const { return CCItemCategories; }
  // The sub-categories of the column's entry of that type; null when none.
  virtual const std::vector<ItemCategory>* GetCcItemSubCategory(const ItemCategory& /*category*/) const { return nullptr; }
  virtual AssetList GetAllWearableAssetsList(ItemCategoryType /*type*/) const { return {}; }
  virtual AssetList GetAllColorAssetsList(ItemCategoryType /*type*/) const { return {}; }
  // A random item of the type's lists. With sameProbabilityForNone the first
  // entry (the data's "none" item) wins half the time. Null for an empty
  // list; a one-entry list always gives its entry.
  virtual std::shared_ptr<CustomizableAsset> GetRandomWearableAsset(ItemCategoryType /*type*/,
                                                                    bool /*sameProbabilityForNone*/) const {
    return nullptr;
  }
  virtual std::shared_ptr<CustomizableAsset> GetRandomColorAsset(ItemCategoryType /*type*/) const { return nullptr; }
  // From [minRange, maxRange) of the colour list, kept within the list.
  virtual std::shared_ptr<CustomizableAsset> GetRandomColorAsset(ItemCategoryType /*type*/, int /*minRange*/,
                                                                 int /*maxRange*/) const {
    return nullptr;
  }

  template <class T>
  std::shared_ptr<T> RandomWearable(ItemCategoryType type, bool sameProbabilityForNone) const {
    return std::dynamic_pointer_cast<T>(GetRandomWearableAsset(type, sameProbabilityForNone));
  }
  template <class T>
  std::shared_ptr<T> RandomColor(ItemCategoryType type) const {
    return std::dynamic_pointer_cast<T>(GetRandomColorAsset(type));
  }
  template <class T>
  std::shared_ptr<T> RandomColor(ItemCategoryType type, int minRange, int maxRange) const {
    return std::dynamic_pointer_cast<T>(GetRandomColorAsset(type, minRange, maxRange));
  }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int i = 0; i + 1 < static_cast<int>(list.size()); ++i)
      std::swap(list[i], list[engine::Random::Range(i, static_cast<int>(list.size()))]);
  }
  template <class T>
  static std::vector<T> ShuffleAndReturn(std::vector<T> list) {
    Shuffle(list);
    return list;
  }

  void FromJSON(const nlohmann::json& node, const std::string& source) override;
};

class CharacterAssetManager : public CCAssetManagerBase {
 public:
  // The shipped adults' manager.
  static constexpr const char* kAdultKey = "tables/creator/AdultAssetManager.json";

  const std::vector<ItemCategory>* GetCcItemSubCategory(const ItemCategory& category) const override;
  AssetList GetAllWearableAssetsList(ItemCategoryType type) const override;
  AssetList GetAllColorAssetsList(ItemCategoryType type) const override;
  std::shared_ptr<CustomizableAsset> GetRandomWearableAsset(ItemCategoryType type,
                                                            bool sameProbabilityForNone) const override;
  std::shared_ptr<CustomizableAsset> GetRandomColorAsset(ItemCategoryType type) const override;
  std::shared_ptr<CustomizableAsset> GetRandomColorAsset(ItemCategoryType type, int minRange,
                                                         int maxRange) const override;
};

}  // namespace Game::Creators