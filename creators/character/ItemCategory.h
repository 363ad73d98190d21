#pragma once
// The kinds of the creators' categories and the category record of the
// editor's column. The numbers are written in authored tables: never
// renumber.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game::inline Creators {

enum class ItemCategoryType : int {
  None = -1,
  Face = 0,
  Eyes = 1,
  Eyebrows = 2,
  Mouth = 3,
  Nose = 4,
  Hair = 5,
  Beard = 6,
  Shirt = 7,
  Pant = 8,
  Dress = 9,
  Drapery = 10,
  Shoes = 11,
  EyeWear = 12,
  HeadWear = 13,
  NewBornBody = 14,
  SkinTone = 15,
  Tail = 16,
  Ear = 17,
  Horn = 18,
  PetBody = 19,
  Scarf = 20,
  AdultBody = 21,
  FrontHair = 22,
  BackHair = 23,
  ExtensionHair = 24,
  ShirtSleeve = 25,
  PantSleeve = 26,
  Socks = 27,
  Gloves = 28,
  PetShirt = 29,
  NoseMouth = 30,
  NeckWear = 31,
  Pacifier = 32,
  Undie = 33,
  // The kind entry at the top of the editor's column.
  CharacterType = 50,
  BaseShape = 500,
  BaseTexture = 501,
  Embellishment = 502,
  Feather = 503,
  Sticker = 504,
  BaseColor = 505,
  Pattern = 506,
};

// One entry of a category column, or a sub-category of one:
//   {"categoryType": 5, "canEditColor": true, "categoryIcon": sprite path,
//    "cellTemplate": "square" | "rect", "lastLoadedSubCategory": 22,
//    "subCategoryType": [ ...the same... ]}
struct ItemCategory {
  // Which cell the item grid uses for this category's items.
  std::string cellTemplate = "square";
  bool canEditColor = false;
  std::string categoryIcon;
  ItemCategoryType categoryType = ItemCategoryType::None;
  // The sub-category that opens first; the editor overwrites it with each
  // choice while the scene lives.
  ItemCategoryType lastLoadedSubCategory = ItemCategoryType::None;
  std::vector<ItemCategory> subCategoryType;

  bool IsRectCell() const { return cellTemplate == "rect"; }

  // Sub-categories nest one level only: deeper levels are dropped (logged).
  static ItemCategory FromJSON(const nlohmann::json& node, int depth = 0);
};

}  // namespace Game::Creators