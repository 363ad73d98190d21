#pragma once
// The oxygen mask: a face mask whose wearing cures the oxygen thought.
#include "characters/wearables/wear/MaskWear.h"

namespace Game::inline Characters {

class OxygenMask : public MaskWear {
  ENGINE_COMPONENT(OxygenMask)
 public:
  bool IsOxygenMask() const override { return true; }
};

}  // namespace Game::Characters