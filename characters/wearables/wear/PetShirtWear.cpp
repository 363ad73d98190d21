#include "characters/wearables/wear/PetShirtWear.h"

namespace Game {

void PetShirtWear::SerializeFields(engine::Fields& f) {
  WearableItem::SerializeFields(f);
  parts.SerializeFields(f, GarmentFit::Pet);
}

}  // namespace Game
