#pragma once
// A toddler's outfit lying in a room (kind 522): the adult outfit's folding,
// preview and piling, with the toddler's parts (tail, wing and cap besides
// the sleeves, shirt, drape and legs) and the toddler preview body.
#include <memory>

#include <nlohmann/json.hpp>

#include "characters/wearables/wear/FoldingGarment.h"
#include "characters/wearables/wear/GarmentParts.h"

namespace Game::inline Characters {

class BabyBodyWear : public FoldingGarment {
  ENGINE_COMPONENT(BabyBodyWear)
 public:
  // --- authored ---
  // What the wearer's limbs show (no lower body).
  GarmentSprites parts;
  nlohmann::json customizedData;

  void Init() override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  bool ForToddlers() const override { return true; }
  void Dress(Mannequin* m) override;
};

}  // namespace Game::Characters