/*
 * Keeps the item lists of a database table under their JSON keys and looks them up by category
 * type. FromJSON stores each array it finds, whatever its key; the key functions of the derived
 * class then decide which list a type reads. A new category type therefore needs a case there,
 * while loading stays as it is.
 */
#include "creators/character/CharacterAssetDataBase.h"

#include "engine/platform/Log.h"

namespace Game::inline Creators {

// A type without a key and a key without a list both give an empty list, so callers need no
// separate test. The lookup uses find, as operator[] would add an entry and cannot be used in a
// const method.
AssetList CharacterAssetDataBase::GetWearableList(ItemCategoryType type) const {
  const char* key = WearableListKey(type);
  if (!key) return {};
  auto it = lists_.find(key);
  return it == lists_.end() ? AssetList{} : it->second;
}

AssetList CharacterAssetDataBase::GetColorsList(ItemCategoryType type) const {
  const char* key = ColorListKey(type);
  if (!key) return {};
  auto it = lists_.find(key);
  return it == lists_.end() ? AssetList{} : it->second;
}

void CharacterAssetDataBase::FromJSON(const nlohmann::json& node, const std::string& source) {
  if (!node.is_object()) {
    engine::Log::Warning(source + ": an asset database must be an object");
    return;
  }
  if (auto it = node.find("description"); it != node.end() && it->is_string()) description = *it;
  for (const auto& [key, list] : node.items()) {
    if (!list.is_array()) continue;
    // Taken by reference and appended to, so an empty array still gets its entry and a second
    // FromJSON call would add to the lists already there.
    AssetList& out = lists_[key];
    for (const auto& item : list) {
      // The limit counts assets made, not array entries, and is tested before the next one is
      // made: a list of exactly 500 good items passes without a warning.
      if (out.size() >= kMaxItemsPerList) {
        engine::Log::Warning(source + ": \"" + key + "\" holds more than " + std::to_string(kMaxItemsPerList) +
                             " items; the rest are left out");
        break;
      }
      // An item that yields no asset is left out and the rest of the list still loads, so
      // positions in the list can differ from those in the table.
      if (auto asset = MakeAsset(item, source + " " + key)) out.push_back(std::move(asset));
    }
  }
}

// These strings must match the table's keys exactly; a mismatch shows up only as an empty list,
// with no log line.
const char* CharacterAssetData::WearableListKey(ItemCategoryType type) const {
  using T = ItemCategoryType;
  switch (type) {
    case T::Face: return "faceAssets";
    case T::Eyes: return "eyeAssets";
    case T::Eyebrows: return "eyebrowsAssets";
    case T::Mouth: return "mouthAssets";
    case T::Nose: return "noseAssets";
    case T::Hair: return "hairAssets";
    case T::Beard: return "beardAssets";
    case T::Shirt: return "shirtAssets";
    case T::Pant: return "pantAssets";
    case T::Dress: return "dressAssets";
    case T::Drapery: return "drapeAssets";
    case T::Shoes: return "shoesAssets";
    case T::EyeWear: return "eyeWearAssets";
    case T::HeadWear: return "headWearAssets";
    // Both types offer the same tones as items. As colours, only SkinTone reads them; AdultBody
    // has no colour list.
    case T::SkinTone:
    case T::AdultBody: return "skinColorAssets";
    case T::Tail: return "tailAssets";
    case T::Ear: return "earAssets";
    case T::Horn: return "hornAssets";
    case T::FrontHair: return "frontHairAssets";
    case T::BackHair: return "backHairAssets";
    case T::ExtensionHair: return "extensionHairAssets";
    case T::ShirtSleeve: return "shirtSleeveAssets";
    case T::PantSleeve: return "pantSleeveAssets";
    case T::PetBody: return "petBodyAssets";
    case T::PetShirt: return "petShirtAssets";
    case T::NoseMouth: return "noseMouthAssets";
    case T::NeckWear: return "neckWearAssets";
    case T::NewBornBody: return "newBornBodyAssets";
    case T::Pacifier: return "pacifierAssets";
    default: return nullptr;
  }
}

const char* CharacterAssetData::ColorListKey(ItemCategoryType type) const {
  using T = ItemCategoryType;
  // Whole hair, eyebrows and beard share the plain colours, while the separate hair parts share
  // the gradient ones. A type missing here has no colours to offer, even if its category allows
  // colour editing.
  switch (type) {
    case T::Eyebrows:
    case T::Hair:
    case T::Beard: return "colorAssets";
    case T::SkinTone: return "skinColorAssets";
    case T::FrontHair:
    case T::BackHair:
    case T::ExtensionHair: return "gradientColorAssets";
    default: return nullptr;
  }
}

}  // namespace Game::Creators
