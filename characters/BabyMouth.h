#pragma once
// The simpler mouth of a toddler: it eats food only, and not in bed. No
// thought is completed; masks, medicines and teeth are refused.
#include "characters/CharacterMouth.h"

namespace Game::inline Characters {

class BabyMouth : public CharacterMouth {
  ENGINE_COMPONENT(BabyMouth)
 public:
  bool OnHandleInteractee(Core::IObject* interactee) override;
};

}  // namespace Game::Characters