/*
 * Passes the slot's set-up its owner only if that is an adult, and null otherwise. When saving, a
 * band with a holder is written as "none"; the rest use the slot's usual record.
 */
#include "characters/wearables/wear/SalineBandHandler.h"

#include "characters/wearables/wear/IOSalineBand.h"

#include "characters/CharacterBehaviour.h"

namespace Game::inline Characters {

void SalineBandHandler::Init(PaletteObject* owner) { SlotWearHandler::Init(dynamic_cast<CharacterBehaviour*>(owner)); }

nlohmann::json SalineBandHandler::ToJSON() {
  if (auto* band = dynamic_cast<IOSalineBand*>(current.get()); band && band->holder)
    return nlohmann::json{{"guid", "none"}};
  return SlotWearHandler::ToJSON();
}

}  // namespace Game::Characters
