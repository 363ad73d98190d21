#pragma once
// A character's sickness: what ails it, and the germs it shows. The clinic
// gives the characters still waiting in the palette a random one of three.
#include <string>

#include "characters/ISicknessBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace Game {

class CharacterBehaviour;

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

  // Seconds a medicine's skin colour takes to blend in, and how long it stays.
  static constexpr float kColorBlendSeconds = 1.0f;
  static constexpr float kColorStaySeconds = 10.0f;

  void Init(CharacterBehaviour* character) override;
  // Blends the skin to `c` through the body colour handler; after
  // `backToNormalTime` seconds (when above zero) it blends back to the true
  // skin colour. A new change cancels the pending return of the last one.
  void ChangeBodyColor(engine::Color c, float backToNormalTime);
  // The colour medicines: see-through skin, the medicine's own colour, a
  // random opaque colour (each back after a while) and the fade back.
  void TransparentSkin() { ChangeBodyColor(engine::Color::clear(), kColorStaySeconds); }
  void ColorChange(engine::Color medicineColor) { ChangeBodyColor(medicineColor, kColorStaySeconds); }
  void RandomBodyColor();
  void DefaultBodyColor();

  // True while its character is held by a finger.
  bool isCharacterSelected = false;
  void SetCharacterSelected(bool selected) override { isCharacterSelected = selected; }

  void SerializeFields(engine::Fields& f) override;
  // Hiding the character stops its routines: a colour change in progress
  // ends at once, and a pending return to the true colour happens now.
  void OnDisable() override;

 private:
  engine::Routine ReturnToTrueColor(float seconds);
  engine::Ref<CharacterBehaviour> character_;
  // The running colour effect's wait for its return.
  engine::RoutineHandle colorEffect_;
};

}  // namespace Game
