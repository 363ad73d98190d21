#pragma once
// A neck-wear slot: the mask slot's way of putting an item on, without the
// height offset, the worn look, the scale easing and the thought. The adult's
// record keeps it as "neckWear"; a creator swaps what it shows by asset GUID.
#include <string>

#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters {

class NeckWearHandler : public SlotWearHandler {
 public:
  // Shows the neck wear of that asset GUID: the same asset keeps what is
  // worn; otherwise the worn one is set aside (detached and hidden) and a
  // new one is made and put on the anchor. A GUID that names nothing
  // leaves the slot empty.
  void ApplyNeckWear(const std::string& neckWearGuid);

 protected:
  SlotStyle Style() const override {
    SlotStyle s;
    s.clearAnchorOnInit = true;
    s.dropOldOnlyWithOwner = true;
    s.easeScale = false;
    return s;
  }
};

}  // namespace Game::Characters