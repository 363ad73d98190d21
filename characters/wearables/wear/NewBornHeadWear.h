/*
 * Sets the hat's kind and its release rules: a new-born can wear it, while a character's head is
 * excluded as a place to release it.
 */
#pragma once
// A new-born's hat (kind 528).
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

class NewBornHeadWear : public WearableItem {
  ENGINE_COMPONENT(NewBornHeadWear)

 protected:
  int Kind() const override { return Core::ID::NEWBORN_HEADWEAR; }
  std::vector<int> NotReleasedOn() const override { return {Core::ID::CHARACTER_HEAD}; }
  std::vector<int> Wearers() const override { return {Core::ID::NEW_BORN_BABY_CHARACTER}; }
};

}  // namespace Game::Characters
