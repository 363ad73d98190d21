/*
 * Copies a garment's part sprites onto the preview's renderers and keeps the preview at the
 * garment's position. The SetBodyWear overloads differ in the fit they pass on, which the
 * argument's type selects.
 */
#include "characters/wearables/wear/Mannequin.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/wear/BabyBodyWear.h"
#include "characters/wearables/wear/BodyWear.h"
#include "characters/wearables/wear/PetBodyWear.h"

namespace Game::inline Characters {

void Mannequin::SetBodyWear(BodyWear* g) {
  current = g;
  if (g) renderers.Show(g->parts, GarmentFit::Adult);
}

void Mannequin::SetBodyWear(BabyBodyWear* g) {
  current = g;
  if (g) renderers.Show(g->parts, GarmentFit::Toddler);
}

void Mannequin::SetBodyWear(PetBodyWear* g) {
  current = g;
  if (g) renderers.Show(g->parts, GarmentFit::Pet);
}

void Mannequin::LateUpdate() {
  // Without a garment the preview stays where it last stood.
  if (IOSimple* g = current.get()) transform()->SetPosition(g->transform()->position());
}

void Mannequin::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  renderers.SerializeFields(f);
}

}  // namespace Game::Characters
