/*
 * Narrows the general clothes slot to toddler outfits, both when reading an item's parts and when
 * loading one by GUID.
 */
#include "characters/wearables/wear/BabyBodyWearHandler.h"

#include "foundation/assets/AssetLoader.h"
#include "characters/wearables/wear/BabyBodyWear.h"

namespace Game::inline Characters {

const GarmentSprites* BabyBodyWearHandler::PartsOf(const IOSimple* item) const {
  const auto* outfit = dynamic_cast<const BabyBodyWear*>(item);
  // The pointer leads into the item itself, so it must not outlive it; an item of another type
  // gives null.
  return outfit ? &outfit->parts : nullptr;
}

IOSimple* BabyBodyWearHandler::LoadGarment(const std::string& guid) const {
  return AssetLoader::LoadAssetByGUID<BabyBodyWear>(guid);
}

}  // namespace Game::Characters
