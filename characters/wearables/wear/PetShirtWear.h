#pragma once
// A pet shirt (kind 530): pictures worn over a pet's outfit. Dropped on a
// pet it goes on and the pet's clothes record names it ("Shirt").
#include "characters/wearables/wear/GarmentParts.h"
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

class PetShirtWear : public WearableItem {
  ENGINE_COMPONENT(PetShirtWear)
 public:
  // --- authored: the shirt, drape and sleeves ---
  GarmentSprites parts;

  void SerializeFields(engine::Fields& f) override;

 protected:
  int Kind() const override { return Core::ID::PETSHIRT; }
  std::vector<int> NotReleasedOn() const override { return {Core::ID::CHARACTER_HAND}; }
  std::vector<int> Wearers() const override { return {Core::ID::PETCHARACTER}; }
};

}  // namespace Game::Characters