/*
 * Narrows the slot's owner to CharacterBehaviour; an owner of another type becomes null.
 */
#include "wearables/wear/SalineBandHandler.h"

#include "characters/CharacterBehaviour.h"

namespace Game {

void SalineBandHandler::Init(PaletteObject* owner) { SlotWearHandler::Init(dynamic_cast<CharacterBehaviour*>(owner)); }

}  // namespace Game
