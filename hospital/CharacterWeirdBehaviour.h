#pragma once
// A character's sickness: what ails it, and the germs it shows. The clinic
// gives the characters still waiting in the palette a random one of three.
#include <string>

#include "characters/ISicknessBehaviour.h"
#include "engine/core/Component.h"

namespace Game {

class CharacterWeirdBehaviour : public engine::Component, public ISicknessBehaviour {
  ENGINE_COMPONENT(CharacterWeirdBehaviour)
 public:
  static constexpr const char* kSicknesses[3] = {"Fever", "Cough", "TummyAche"};

  // The sickness it has now; empty when healthy.
  std::string currentSickness;

  // One of the three fixed sicknesses, chosen uniformly at random.
  void ApplyRandomSickness();
  void ApplySickness(const std::string& sickness);
  // The game data's germ effect at the character.
  void SpawnGermsVfx(engine::Component* character);
  // Every character of the loaded scenes still in the character palette
  // catches a random sickness (the clinic does this as it opens).
  static void SickenWaitingCharacters();

  // True while its character is held by a finger.
  bool isCharacterSelected = false;
  void SetCharacterSelected(bool selected) override { isCharacterSelected = selected; }

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
