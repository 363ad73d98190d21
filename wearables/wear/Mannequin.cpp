/*
 * Shows a garment on a mannequin by copying its part sprites into the mannequin's renderers, then
 * keeps the mannequin at the garment's position. There is one SetBodyWear overload per garment
 * type, and BabyBodyWear::Dress reaches the toddler's. Both store the garment in current, which
 * LateUpdate follows.
 */
#include "wearables/wear/Mannequin.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "wearables/wear/BabyBodyWear.h"
#include "wearables/wear/BodyWear.h"

namespace Game {

namespace {
// A part whose renderer is not set is skipped, so a mannequin need not have them all.
void Show(engine::Ref<engine::SpriteRenderer>& r, const std::shared_ptr<engine::Sprite>& sprite) {
  if (engine::SpriteRenderer* renderer = r.get()) renderer->SetSprite(sprite);
}
}  // namespace

void Mannequin::SetBodyWear(BodyWear* g) {
  // Stored before the null check, so a null garment ends the following in LateUpdate while the
  // sprites stay as they were.
  current = g;
  if (!g) return;
  Show(leftUpperHand, g->leftUpperHand);
  Show(rightUpperHand, g->rightUpperHand);
  Show(leftLowerHand, g->leftLowerHand);
  Show(rightLowerHand, g->rightLowerHand);
  Show(shirt, g->shirt);
  Show(lowerBody, g->lower);
  Show(drape, g->drape);
  Show(leftUpperLeg, g->leftUpperLeg);
  Show(rightUpperLeg, g->rightUpperLeg);
  Show(leftLowerLeg, g->leftLowerLeg);
  Show(rightLowerLeg, g->rightLowerLeg);
}

// The toddler's set leaves lowerBody alone, and the garment's headWear goes to the renderer called
// headCap.
void Mannequin::SetBodyWear(BabyBodyWear* g) {
  current = g;
  if (!g) return;
  Show(leftUpperHand, g->leftUpperHand);
  Show(rightUpperHand, g->rightUpperHand);
  Show(leftLowerHand, g->leftLowerHand);
  Show(rightLowerHand, g->rightLowerHand);
  Show(shirt, g->shirt);
  Show(drape, g->drape);
  Show(tail, g->tail);
  Show(wing, g->wing);
  Show(headCap, g->headWear);
  Show(leftUpperLeg, g->leftUpperLeg);
  Show(rightUpperLeg, g->rightUpperLeg);
  Show(leftLowerLeg, g->leftLowerLeg);
  Show(rightLowerLeg, g->rightLowerLeg);
}

// Copies position only; rotation and scale are not taken from the garment.
void Mannequin::LateUpdate() {
  if (IOSimple* g = current.get()) transform()->SetPosition(g->transform()->position());
}

void Mannequin::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("rightUpperHand", rightUpperHand);
  f.ref("rightLowerHand", rightLowerHand);
  f.ref("leftUpperHand", leftUpperHand);
  f.ref("leftLowerHand", leftLowerHand);
  f.ref("shirt", shirt);
  f.ref("lowerBody", lowerBody);
  f.ref("drape", drape);
  f.ref("tail", tail);
  f.ref("wing", wing);
  f.ref("headCap", headCap);
  f.ref("rightUpperLeg", rightUpperLeg);
  f.ref("rightLowerLeg", rightLowerLeg);
  f.ref("leftUpperLeg", leftUpperLeg);
  f.ref("leftLowerLeg", leftLowerLeg);
}

}  // namespace Game
