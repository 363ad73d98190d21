/*
 * Gives the shared clothes slot its adult side: only a BodyWear has parts to show, and for other
 * items PartsOf answers null, which sends FallBack to the no-clothes outfit.
 */
#include "characters/wearables/wear/BodyWearHandler.h"

#include "foundation/assets/AssetLoader.h"
#include "characters/wearables/wear/BodyWear.h"

namespace Game::inline Characters {

const GarmentSprites* BodyWearHandler::PartsOf(const IOSimple* item) const {
  const auto* outfit = dynamic_cast<const BodyWear*>(item);
  return outfit ? &outfit->parts : nullptr;
}

IOSimple* BodyWearHandler::LoadGarment(const std::string& guid) const {
  return AssetLoader::LoadAssetByGUID<BodyWear>(guid);
}

}  // namespace Game::Characters
