#pragma once
// A glove (kind 518); an adult wears one on each hand.
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

class GloveWear : public WearableItem {
  ENGINE_COMPONENT(GloveWear)

 protected:
  int Kind() const override { return Core::ID::GLOVE; }
};

}  // namespace Game::Characters