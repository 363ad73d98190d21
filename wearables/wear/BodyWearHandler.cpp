/*
 * Supplies the adult's steps for ClothesWearHandler: recognising a BodyWear, loading one by GUID
 * and copying its eleven sprites to the wearer's renderers. A part needs three matching entries to
 * show: the sprite on BodyWear, a Show line in CopyParts and a renderer reference read in
 * SerializeFields.
 */
#include "wearables/wear/BodyWearHandler.h"

#include "app/assets/AssetLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "wearables/wear/BodyWear.h"

namespace Game {

bool BodyWearHandler::IsOwnGarment(const IOSimple* item) const { return dynamic_cast<const BodyWear*>(item); }

IOSimple* BodyWearHandler::LoadGarment(const std::string& guid) const {
  return AssetLoader::LoadAssetByGUID<BodyWear>(guid);
}

// The cast recovers the garment type; null or another type changes nothing. Adults have the lower
// part and none of the toddler's tail, wing or cap.
void BodyWearHandler::CopyParts(IOSimple* item) {
  auto* g = dynamic_cast<BodyWear*>(item);
  if (!g) return;
  Show(leftUpperHand, g->leftUpperHand);
  Show(rightUpperHand, g->rightUpperHand);
  Show(leftLowerHand, g->leftLowerHand);
  Show(rightLowerHand, g->rightLowerHand);
  Show(shirt, g->shirt);
  Show(lower, g->lower);
  Show(drape, g->drape);
  Show(leftUpperLeg, g->leftUpperLeg);
  Show(rightUpperLeg, g->rightUpperLeg);
  Show(leftLowerLeg, g->leftLowerLeg);
  Show(rightLowerLeg, g->rightLowerLeg);
}

void BodyWearHandler::SerializeFields(engine::Fields& f) {
  ClothesWearHandler::SerializeFields(f);
  f("applySound", applySound);
  f.ref("rightUpperHand", rightUpperHand);
  f.ref("rightLowerHand", rightLowerHand);
  f.ref("leftUpperHand", leftUpperHand);
  f.ref("leftLowerHand", leftLowerHand);
  f.ref("shirt", shirt);
  f.ref("lower", lower);
  f.ref("drape", drape);
  f.ref("rightUpperLeg", rightUpperLeg);
  f.ref("rightLowerLeg", rightLowerLeg);
  f.ref("leftUpperLeg", leftUpperLeg);
  f.ref("leftLowerLeg", leftLowerLeg);
}

}  // namespace Game
