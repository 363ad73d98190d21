#pragma once
// A pacifier (kind 514) for toddlers and new-borns.
#include "wearables/wear/WearableItem.h"

namespace Game {

class IOPacifier : public WearableItem {
  ENGINE_COMPONENT(IOPacifier)

 protected:
  int Kind() const override { return Core::ID::BABY_PACIFIER; }
};

}  // namespace Game
