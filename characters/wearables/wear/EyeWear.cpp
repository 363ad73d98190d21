#include "characters/wearables/wear/EyeWear.h"

#include "engine/scene/Fields.h"

namespace Game {

void EyeWear::SerializeFields(engine::Fields& f) {
  WearableItem::SerializeFields(f);
  f("kind", kind);
}

}  // namespace Game
