/*
 * Drives garment sprites and body renderers from one table, so that reading the authored fields
 * and dressing a body agree on names and parts. GarmentSprites holds the pictures, PartRenderers
 * the renderers that draw them, and a row of kParts links the two.
 */
#include "wearables/wear/GarmentParts.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game {

namespace {

struct Part {
  const char* name;
  // Pointers to members name a field rather than an object; .* and ->* apply them to the instance
  // at hand.
  std::shared_ptr<engine::Sprite> GarmentSprites::*sprite;
  engine::Ref<engine::SpriteRenderer> PartRenderers::*renderer;
  bool adult, toddler;
};

// A new part needs a field in both structs and a row here. Adult covers 11 of the 14 rows and
// toddler 13: "lower" is adult only, while "tail", "wing" and "headWear" are toddler only.
constexpr Part kParts[] = {
    {"leftUpperHand", &GarmentSprites::leftUpperHand, &PartRenderers::leftUpperHand, true, true},
    {"rightUpperHand", &GarmentSprites::rightUpperHand, &PartRenderers::rightUpperHand, true, true},
    {"leftLowerHand", &GarmentSprites::leftLowerHand, &PartRenderers::leftLowerHand, true, true},
    {"rightLowerHand", &GarmentSprites::rightLowerHand, &PartRenderers::rightLowerHand, true, true},
    {"shirt", &GarmentSprites::shirt, &PartRenderers::shirt, true, true},
    {"lower", &GarmentSprites::lower, &PartRenderers::lower, true, false},
    {"drape", &GarmentSprites::drape, &PartRenderers::drape, true, true},
    {"tail", &GarmentSprites::tail, &PartRenderers::tail, false, true},
    {"wing", &GarmentSprites::wing, &PartRenderers::wing, false, true},
    {"headWear", &GarmentSprites::headWear, &PartRenderers::headWear, false, true},
    {"leftUpperLeg", &GarmentSprites::leftUpperLeg, &PartRenderers::leftUpperLeg, true, true},
    {"rightUpperLeg", &GarmentSprites::rightUpperLeg, &PartRenderers::rightUpperLeg, true, true},
    {"leftLowerLeg", &GarmentSprites::leftLowerLeg, &PartRenderers::leftLowerLeg, true, true},
    {"rightLowerLeg", &GarmentSprites::rightLowerLeg, &PartRenderers::rightLowerLeg, true, true},
};

bool Fits(const Part& p, GarmentFit fit) { return fit == GarmentFit::Adult ? p.adult : p.toddler; }

}  // namespace

void GarmentSprites::SerializeFields(engine::Fields& f, GarmentFit fit) {
  for (const Part& p : kParts)
    if (Fits(p, fit)) f.asset(p.name, this->*p.sprite);
}

// An unset renderer is skipped, but a null sprite is still handed to SetSprite.
void PartRenderers::Show(const GarmentSprites& parts, GarmentFit fit) {
  for (const Part& p : kParts)
    if (Fits(p, fit))
      if (engine::SpriteRenderer* r = (this->*p.renderer).get()) r->SetSprite(parts.*p.sprite);
}

// No fit is applied here, so all 14 references are offered whichever body it is.
void PartRenderers::SerializeFields(engine::Fields& f) {
  for (const Part& p : kParts) f.ref(p.name, this->*p.renderer);
}

}  // namespace Game
