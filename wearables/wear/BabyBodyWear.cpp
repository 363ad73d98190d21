/*
 * Sets up a toddler garment: its id, what it may be released on, and the sprites, one per body
 * part, that a wearer or a Mannequin copies.
 */
#include "wearables/wear/BabyBodyWear.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "wearables/wear/Mannequin.h"

namespace Game {

void BabyBodyWear::Init() {
  // The base set-up goes first, so the id and filter edits below are applied on top of it.
  FoldingGarment::Init();
  id = Core::ID::BABYBODYWEAR;
  onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND, Core::ID::CHARACTER_HEAD});
  onReleaseFilter.AddInteractors(
      {Core::ID::BABY_CHARACTER, Core::ID::BODYWEAR_HANGER, Core::ID::BODY_WEAR, Core::ID::BABYBODYWEAR});
}

// Passing this as a BabyBodyWear picks the overload that also fills the tail, wing and cap.
void BabyBodyWear::Dress(Mannequin* m) { m->SetBodyWear(this); }

void BabyBodyWear::SerializeFields(engine::Fields& f) {
  FoldingGarment::SerializeFields(f);
  f.asset("rightUpperHand", rightUpperHand);
  f.asset("rightLowerHand", rightLowerHand);
  f.asset("leftUpperHand", leftUpperHand);
  f.asset("leftLowerHand", leftLowerHand);
  f.asset("shirt", shirt);
  f.asset("drape", drape);
  f.asset("tail", tail);
  f.asset("wing", wing);
  f.asset("headWear", headWear);
  f.asset("rightUpperLeg", rightUpperLeg);
  f.asset("rightLowerLeg", rightLowerLeg);
  f.asset("leftUpperLeg", leftUpperLeg);
  f.asset("leftLowerLeg", leftLowerLeg);
  f("customizedData", customizedData);
}

}  // namespace Game
