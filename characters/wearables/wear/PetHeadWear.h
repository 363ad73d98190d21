#pragma once
// A hat made for pets (kind 509): only pets wear it.
#include "characters/wearables/wear/HeadWear.h"

namespace Game::inline Characters {

class PetHeadWear : public HeadWear {
  ENGINE_COMPONENT(PetHeadWear)
 protected:
  std::vector<int> Wearers() const override { return {Core::ID::PETCHARACTER}; }
};

}  // namespace Game::Characters