#include "characters/wearables/wear/WearableItem.h"

namespace Game {

void WearableItem::Init() {
  IOSimple::Init();
  id = Kind();
  onReleaseFilter.RemoveInteractors(NotReleasedOn());
  onReleaseFilter.AddInteractors(Wearers());
}

}  // namespace Game
