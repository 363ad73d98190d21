#pragma once
// A toddler's shoes (kind 525): the adult shoes' parts, worn by a toddler only.
#include "characters/wearables/wear/FootWear.h"

namespace Game::inline Characters {

class BabyFootWear : public FootWear {
  ENGINE_COMPONENT(BabyFootWear)

 protected:
  int Kind() const override { return Core::ID::BABYFOOTWEAR; }
  std::vector<int> NotReleasedOn() const override { return {Core::ID::CHARACTER_HAND, Core::ID::CHARACTER}; }
  std::vector<int> Wearers() const override { return {Core::ID::BABY_CHARACTER}; }
};

}  // namespace Game::Characters