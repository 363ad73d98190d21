#pragma once
// One glove slot of an adult (there is one per hand).
#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters {

class GloveHandler : public SlotWearHandler {
 protected:
  SlotStyle Style() const override {
    SlotStyle s;
    s.clearAnchorOnInit = true;
    s.dropOldOnlyWithOwner = true;
    s.resetRotation = true;
    s.instanceAtSceneTop = true;
    return s;
  }
};

}  // namespace Game::Characters