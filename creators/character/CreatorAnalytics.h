/*
 * Turns a character kind into the fixed text reported for it, and keeps two event names next to
 * it. Everything is inline, so several source files can include it without clashing definitions.
 */
#pragma once
// The character creator's analytics names.
#include "characters/CharacterType.h"

namespace Game::inline Creators::CreatorAnalytics {

inline constexpr const char* kCharacterCreatorEvent = "Character Creator";
inline constexpr const char* kCreatorUIEvent = "CharacterCreatorUI";

// The kind's name as analytics reports it ("Adult", "Pet", ...).
inline const char* TypeName(CharacterType t) {
  // A kind with no case here is reported as "None", so a new kind needs its own line.
  switch (t) {
    case CharacterType::Adult: return "Adult";
    case CharacterType::Toddler: return "Toddler";
    case CharacterType::NewBorn: return "NewBorn";
    case CharacterType::Old: return "Old";
    case CharacterType::AnimalAdult: return "AnimalAdult";
    case CharacterType::AnimalToddler: return "AnimalToddler";
    case CharacterType::AnimalNewBorn: return "AnimalNewBorn";
    case CharacterType::Pet: return "Pet";
    case CharacterType::Dino: return "Dino";
    default: return "None";
  }
}

}  // namespace Game::Creators::CreatorAnalytics
