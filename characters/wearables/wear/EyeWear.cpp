/*
 * Adds kind, which decides who may wear the glasses, to the wearable's serialized fields.
 */
#include "characters/wearables/wear/EyeWear.h"

#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void EyeWear::SerializeFields(engine::Fields& f) {
  WearableItem::SerializeFields(f);
  f("kind", kind);
}

}  // namespace Game::Characters
