#pragma once
// The toddler's hat slot: while a hat is on, a body part it covers (authored)
// is hidden.
#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters {

class BabyHeadWearHandler : public SlotWearHandler {
 public:
  engine::Ref<engine::SpriteRenderer> rendererToDisable;

  void SerializeFields(engine::Fields& f) override;

 protected:
  void OnWorn(IOSimple* item) override;
  void OnTakenOff(IOSimple* item) override;
};

}  // namespace Game::Characters