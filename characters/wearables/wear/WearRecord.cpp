/*
 * Compares the slot's item by identity before removal, so a caller can try several slots in turn.
 */
#include "characters/wearables/wear/WearRecord.h"

namespace Game::inline Characters::WearRecord {

bool TakeOff(SlotWearHandler& slot, IOSimple* item) {
  if (slot.current.get() != item) return false;
  slot.OnRemoveExternally(item);
  return true;
}

}  // namespace Game::Characters::WearRecord
