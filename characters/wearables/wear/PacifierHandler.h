#pragma once
// The pacifier slot of toddlers and new-borns; a pacifier calms the pacifier thought.
#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters {

class PacifierHandler : public SlotWearHandler {
 protected:
  SlotStyle Style() const override {
    SlotStyle s;
    s.clearAnchorOnInit = true;
    s.dropOldOnlyWithOwner = true;
    s.thought = 33;  // Pacifier
    return s;
  }
};

}  // namespace Game::Characters