/*
 * Adds the two hair-hiding flags to the authored fields inherited from WearableItem.
 */
#include "wearables/wear/HeadWear.h"

#include "engine/scene/Fields.h"

namespace Game {

void HeadWear::SerializeFields(engine::Fields& f) {
  WearableItem::SerializeFields(f);
  f("hideFrontHair", hideFrontHair);
  f("hideBackHair", hideBackHair);
}

}  // namespace Game
