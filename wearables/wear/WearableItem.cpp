/*
 * Gives a wearable its id from Kind() and lets characters take it.
 */
#include "wearables/wear/WearableItem.h"

namespace Game {

void WearableItem::Init() {
  IOSimple::Init();
  id = Kind();
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER});
}

}  // namespace Game
