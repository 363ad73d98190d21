/*
 * Runs the plain prop's set-up first, then replaces its id and adjusts the release filter that
 * set-up leaves.
 */
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

void WearableItem::Init() {
  IOSimple::Init();
  id = Kind();
  onReleaseFilter.RemoveInteractors(NotReleasedOn());
  onReleaseFilter.AddInteractors(Wearers());
}

}  // namespace Game::Characters
