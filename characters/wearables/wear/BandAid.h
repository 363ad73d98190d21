#pragma once
// A band-aid (kind 47): worn in one of an adult's band-aid places, drawn at
// that place's order; loose again, it goes back to the order it was made with.
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

class BandAid : public WearableItem {
  ENGINE_COMPONENT(BandAid)
 public:
  void Init() override;
  void SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) override;
  void SetSortingOrder(int order);

 protected:
  int Kind() const override { return Core::ID::BANDAID; }

 private:
  int originalSortingOrder_ = 0;
};

}  // namespace Game::Characters