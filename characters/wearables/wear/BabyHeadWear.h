/*
 * Tells the wearable base which kind this hat is, what to leave out of its release targets and
 * that only toddlers wear it.
 */
#pragma once
// A toddler's hat (kind 523).
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

class BabyHeadWear : public WearableItem {
  ENGINE_COMPONENT(BabyHeadWear)

 protected:
  int Kind() const override { return Core::ID::BABYHEADWEAR; }
  std::vector<int> NotReleasedOn() const override { return {Core::ID::CHARACTER_HEAD}; }
  std::vector<int> Wearers() const override { return {Core::ID::BABY_CHARACTER}; }
};

}  // namespace Game::Characters
