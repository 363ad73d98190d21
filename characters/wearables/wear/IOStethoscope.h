#pragma once
// A stethoscope (kind 520) hung round an adult's neck.
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

class IOStethoscope : public WearableItem {
  ENGINE_COMPONENT(IOStethoscope)

 protected:
  int Kind() const override { return Core::ID::STETHOSCOPE; }
  std::vector<int> NotReleasedOn() const override { return {Core::ID::CHARACTER_HEAD}; }
};

}  // namespace Game::Characters