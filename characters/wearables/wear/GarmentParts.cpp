/*
 * Ties each garment part's name, sprite and renderer together in one table, which loading and
 * showing both walk. Outfits load the sprites of their fit, and a wearer's or preview body's
 * PartRenderers::Show then copies them onto the matching renderers. A new part therefore needs a
 * field in both structs and one row in the table.
 */
#include "characters/wearables/wear/GarmentParts.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

namespace {

// Pointers to members let one row serve any outfit and any body; the flags say which fits use the
// part.
struct Part {
  const char* name;
  std::shared_ptr<engine::Sprite> GarmentSprites::*sprite;
  engine::Ref<engine::SpriteRenderer> PartRenderers::*renderer;
  bool adult, toddler, pet;
};

// Adults use 11 of these 17 rows, toddlers 13 and pets 5; only the shirt and the drape fit all
// three. The sprite members share one type, as do the renderer members, so a row that pairs the
// wrong two still compiles and shows a part in the wrong place. The names are also the field keys
// for loading, so renaming one loses the data stored under it.
constexpr Part kParts[] = {
    {"leftUpperHand", &GarmentSprites::leftUpperHand, &PartRenderers::leftUpperHand, true, true, false},
    {"rightUpperHand", &GarmentSprites::rightUpperHand, &PartRenderers::rightUpperHand, true, true, false},
    {"leftLowerHand", &GarmentSprites::leftLowerHand, &PartRenderers::leftLowerHand, true, true, false},
    {"rightLowerHand", &GarmentSprites::rightLowerHand, &PartRenderers::rightLowerHand, true, true, false},
    {"shirt", &GarmentSprites::shirt, &PartRenderers::shirt, true, true, true},
    {"lower", &GarmentSprites::lower, &PartRenderers::lower, true, false, false},
    {"drape", &GarmentSprites::drape, &PartRenderers::drape, true, true, true},
    {"tail", &GarmentSprites::tail, &PartRenderers::tail, false, true, false},
    {"wing", &GarmentSprites::wing, &PartRenderers::wing, false, true, false},
    {"headWear", &GarmentSprites::headWear, &PartRenderers::headWear, false, true, false},
    {"leftUpperLeg", &GarmentSprites::leftUpperLeg, &PartRenderers::leftUpperLeg, true, true, false},
    {"rightUpperLeg", &GarmentSprites::rightUpperLeg, &PartRenderers::rightUpperLeg, true, true, false},
    {"leftLowerLeg", &GarmentSprites::leftLowerLeg, &PartRenderers::leftLowerLeg, true, true, false},
    {"rightLowerLeg", &GarmentSprites::rightLowerLeg, &PartRenderers::rightLowerLeg, true, true, false},
    {"leftFrontLegSleeve", &GarmentSprites::leftFrontLegSleeve, &PartRenderers::leftFrontLegSleeve, false, false, true},
    {"rightFrontLegSleeve", &GarmentSprites::rightFrontLegSleeve, &PartRenderers::rightFrontLegSleeve, false, false,
     true},
    {"leftBackLegSleeve", &GarmentSprites::leftBackLegSleeve, &PartRenderers::leftBackLegSleeve, false, false, true},
};

bool Fits(const Part& p, GarmentFit fit) {
  switch (fit) {
    case GarmentFit::Adult: return p.adult;
    case GarmentFit::Toddler: return p.toddler;
    case GarmentFit::Pet: return p.pet;
  }
  return false;
}

}  // namespace

void GarmentSprites::SerializeFields(engine::Fields& f, GarmentFit fit) {
  for (const Part& p : kParts)
    if (Fits(p, fit)) f.asset(p.name, this->*p.sprite);
}

void PartRenderers::Show(const GarmentSprites& parts, GarmentFit fit) {
  for (const Part& p : kParts)
    if (Fits(p, fit))
      if (engine::SpriteRenderer* r = (this->*p.renderer).get()) r->SetSprite(parts.*p.sprite);
}

void PartRenderers::SerializeFields(engine::Fields& f) {
  // Not filtered by fit, unlike the sprites: a body lists all 17 renderers, and those it lacks are
  // passed over by the null test in Show.
  for (const Part& p : kParts) f.ref(p.name, this->*p.renderer);
}

}  // namespace Game::Characters
