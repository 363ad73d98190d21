#pragma once
// A new-born's looks: the toddler's record with front hair only, saved as the
// "skin" value of its customizable record.
#include "characters/wearables/skin/BabySkinData.h"

namespace Game::inline Characters {

class NewBornSkinData : public BabySkinData {
 public:
  NewBornSkinData() { hairHandler.hasBack = false; }

  engine::Color hairColor = engine::Color::white();
};

}  // namespace Game::Characters