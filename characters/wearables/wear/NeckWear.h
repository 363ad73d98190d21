#pragma once
// Neck wear (kind 511): a scarf or tie, worn at an adult's neck anchor.
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

class NeckWear : public WearableItem {
  ENGINE_COMPONENT(NeckWear)

 protected:
  int Kind() const override { return Core::ID::NECKWEAR; }
  std::vector<int> NotReleasedOn() const override { return {Core::ID::CHARACTER_HAND}; }
  std::vector<int> Wearers() const override { return {Core::ID::CHARACTER}; }
};

}  // namespace Game::Characters