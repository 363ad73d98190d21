/*
 * Fits the general slot to a swim ring: Style sets the slot's options, OnWorn hands the ring the
 * adult and the waist anchor, and OnTakenOff tells the ring it has left. The casts make both hooks
 * do nothing for an item of another type.
 */
#include "characters/wearables/wear/WaistWearHandler.h"

#include "characters/CharacterBehaviour.h"
#include "characters/wearables/wear/IOFloatingTube.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::inline Characters {

SlotWearHandler::SlotStyle WaistWearHandler::Style() const {
  SlotStyle s;
  s.clearAnchorOnInit = true;
  s.dropOldOnlyWithOwner = true;
  s.easeScale = false;
  return s;
}

void WaistWearHandler::OnWorn(IOSimple* item) {
  auto* tube = dynamic_cast<IOFloatingTube*>(item);
  auto* adult = dynamic_cast<CharacterBehaviour*>(character.get());
  // The anchor may be unset; the ring is then placed with a null transform.
  engine::SpriteRenderer* a = anchor.get();
  // The ring sets its own halves' orders over the one the slot gave it.
  if (tube && adult) tube->PlaceOnCharacter(adult, a ? a->transform() : nullptr);
}

void WaistWearHandler::OnTakenOff(IOSimple* item) {
  if (auto* tube = dynamic_cast<IOFloatingTube*>(item)) tube->OnRemovedFromCharacter();
}

}  // namespace Game::Characters
