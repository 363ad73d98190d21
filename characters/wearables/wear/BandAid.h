#pragma once
// A band-aid (kind 47): worn in one of an adult's band-aid places, drawn at
// that place's order; loose again, it goes back to the order it was made with.
#include "characters/ICureSource.h"
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

class BandAid : public WearableItem, public ICureSource {
  ENGINE_COMPONENT(BandAid)
 public:
  // Any band-aid place takes it.
  void AddCures(std::vector<Thought>& out) const override {
    out.insert(out.end(), {Thought::BandAid1, Thought::BandAid2, Thought::BandAid3});
  }
  void Init() override;
  void SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) override;
  void SetSortingOrder(int order);

 protected:
  int Kind() const override { return Core::ID::BANDAID; }

 private:
  int originalSortingOrder_ = 0;
};

}  // namespace Game::Characters