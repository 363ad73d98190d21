#pragma once
// One hand of a toddler. Like an adult's hand it holds one object, snapped
// in by its rest point, fades the toddler's holding layer and saves what it
// holds; it carries no babies and wears no gloves. A full hand takes nothing
// more, and a milk bottle always goes to the left hand, where the toddler
// drinks from it.
#include "characters/CharacterHand.h"

namespace Game::inline Characters {

class BabyCharacter;

class BabyCharacterHand : public CharacterHand {
  ENGINE_COMPONENT(BabyCharacterHand)
 public:
  static constexpr const char* kDrinkMilkAnim = "StartDrinkingMilk";

  BabyCharacter* Toddler() const;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // The toddler sits again and, with both hands empty, goes back to its idles.
  void OnChildRemoved(Core::IEntity* leaving) override;
};

}  // namespace Game::Characters