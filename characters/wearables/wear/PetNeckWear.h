#pragma once
// A collar with its pendant (kind 511): it hooks straight onto a pet's neck
// anchor, one at a time. Nobody else wears it.
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

class PetNeckWear : public WearableItem {
  ENGINE_COMPONENT(PetNeckWear)
 public:
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  void SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) override;

 protected:
  int Kind() const override { return Core::ID::NECKWEAR; }
  std::vector<int> NotReleasedOn() const override { return {Core::ID::CHARACTER_HAND, Core::ID::CHARACTER}; }
  std::vector<int> Wearers() const override { return {Core::ID::PETCHARACTER}; }
};

}  // namespace Game::Characters