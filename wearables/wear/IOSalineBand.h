#pragma once
// A saline band (kind 519) worn on an adult's arm.
#include "wearables/wear/WearableItem.h"

namespace Game {

class IOSalineBand : public WearableItem {
  ENGINE_COMPONENT(IOSalineBand)

 protected:
  int Kind() const override { return Core::ID::SALINEBAND; }
};

}  // namespace Game
