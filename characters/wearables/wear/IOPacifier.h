/*
 * Lets toddlers and new-borns wear a pacifier, and names it as a cure for the Pacifier thought.
 */
#pragma once
// A pacifier (kind 514) for toddlers and new-borns.
#include "characters/ICureSource.h"
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

class IOPacifier : public WearableItem, public ICureSource {
  ENGINE_COMPONENT(IOPacifier)
 public:
  // Appends without clearing, so a caller can gather the cures of several sources in one list.
  void AddCures(std::vector<Thought>& out) const override { out.push_back(Thought::Pacifier); }

 protected:
  int Kind() const override { return Core::ID::BABY_PACIFIER; }
  std::vector<int> NotReleasedOn() const override { return {Core::ID::CHARACTER_HEAD, Core::ID::CHARACTER_HAND}; }
  std::vector<int> Wearers() const override { return {Core::ID::NEW_BORN_BABY_CHARACTER, Core::ID::BABY_CHARACTER}; }
};

}  // namespace Game::Characters
