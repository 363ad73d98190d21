/*
 * Serializes a pet shirt's pet-fit pictures after the fields of a wearable item.
 */
#include "characters/wearables/wear/PetShirtWear.h"

namespace Game::inline Characters {

void PetShirtWear::SerializeFields(engine::Fields& f) {
  WearableItem::SerializeFields(f);
  parts.SerializeFields(f, GarmentFit::Pet);
}

}  // namespace Game::Characters
