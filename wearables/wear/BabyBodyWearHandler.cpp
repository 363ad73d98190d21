/*
 * Supplies the toddler's steps for ClothesWearHandler: recognising a garment, loading one by GUID
 * and copying its sprites onto the wearer. The interface passes garments as IOSimple, and they are
 * cast back to BabyBodyWear here. The sprites go to the wearer's own renderers, whose references
 * come from the authored fields.
 */
#include "wearables/wear/BabyBodyWearHandler.h"

#include "app/assets/AssetLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "wearables/wear/BabyBodyWear.h"

namespace Game {

// The cast yields null for a null item or an unrelated type, so both answer false.
bool BabyBodyWearHandler::IsOwnGarment(const IOSimple* item) const {
  return dynamic_cast<const BabyBodyWear*>(item);
}

IOSimple* BabyBodyWearHandler::LoadGarment(const std::string& guid) const {
  return AssetLoader::LoadAssetByGUID<BabyBodyWear>(guid);
}

void BabyBodyWearHandler::CopyParts(IOSimple* item) {
  auto* g = dynamic_cast<BabyBodyWear*>(item);
  // A null item or one of another type leaves the renderers as they were.
  if (!g) return;
  Show(leftUpperHand, g->leftUpperHand);
  Show(rightUpperHand, g->rightUpperHand);
  Show(leftLowerHand, g->leftLowerHand);
  Show(rightLowerHand, g->rightLowerHand);
  Show(shirt, g->shirt);
  Show(drape, g->drape);
  Show(tail, g->tail);
  Show(wing, g->wing);
  Show(headWear, g->headWear);
  Show(leftUpperLeg, g->leftUpperLeg);
  Show(rightUpperLeg, g->rightUpperLeg);
  Show(leftLowerLeg, g->leftLowerLeg);
  Show(rightLowerLeg, g->rightLowerLeg);
}

void BabyBodyWearHandler::SerializeFields(engine::Fields& f) {
  ClothesWearHandler::SerializeFields(f);
  f("applySound", applySound);
  f.ref("rightUpperHand", rightUpperHand);
  f.ref("rightLowerHand", rightLowerHand);
  f.ref("leftUpperHand", leftUpperHand);
  f.ref("leftLowerHand", leftLowerHand);
  f.ref("shirt", shirt);
  f.ref("drape", drape);
  f.ref("tail", tail);
  f.ref("wing", wing);
  f.ref("headWear", headWear);
  f.ref("rightUpperLeg", rightUpperLeg);
  f.ref("rightLowerLeg", rightLowerLeg);
  f.ref("leftUpperLeg", leftUpperLeg);
  f.ref("leftLowerLeg", leftLowerLeg);
}

}  // namespace Game
