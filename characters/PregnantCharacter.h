#pragma once
// A pregnant adult: the adult character, who wears only pregnancy cloths.
#include "characters/CharacterBehaviour.h"

namespace Game::inline Characters {

class PregnantCharacter : public CharacterBehaviour {
  ENGINE_COMPONENT(PregnantCharacter)
 public:
  // An ordinary garment is refused; everything else as for any adult.
  bool OnHandleInteractee(Core::IObject* interactee) override;
};

}  // namespace Game::Characters