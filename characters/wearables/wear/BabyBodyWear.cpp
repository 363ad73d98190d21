/*
 * Adapts the folding garment to toddlers by changing its id, where it may be let go and which
 * parts it reads.
 */
#include "characters/wearables/wear/BabyBodyWear.h"

#include "engine/scene/Fields.h"
#include "characters/wearables/wear/Mannequin.h"

namespace Game::inline Characters {

void BabyBodyWear::Init() {
  // The base goes first so that the toddler's id and filter changes have the last word.
  FoldingGarment::Init();
  id = Core::ID::BABYBODYWEAR;
  onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND, Core::ID::CHARACTER_HEAD});
  onReleaseFilter.AddInteractors(
      {Core::ID::BABY_CHARACTER, Core::ID::BODYWEAR_HANGER, Core::ID::BODY_WEAR, Core::ID::BABYBODYWEAR});
}

void BabyBodyWear::Dress(Mannequin* m) { m->SetBodyWear(this); }

void BabyBodyWear::SerializeFields(engine::Fields& f) {
  FoldingGarment::SerializeFields(f);
  parts.SerializeFields(f, GarmentFit::Toddler);
  f("customizedData", customizedData);
}

}  // namespace Game::Characters
