#pragma once
// A face mask (kind 510): it sits `height` above the mask anchor and shows
// its applied sprite while worn, its unapplied sprite while loose.
#include <memory>

#include "characters/ICureSource.h"
#include "characters/wearables/wear/WearableItem.h"

namespace engine {
class Sprite;
}

namespace Game::inline Characters {

class MaskWear : public WearableItem, public ICureSource {
  ENGINE_COMPONENT(MaskWear)
 public:
  // An oxygen mask ends the thought of needing one.
  void AddCures(std::vector<Thought>& out) const override {
    if (IsOxygenMask()) out.push_back(Thought::OxygenMask);
  }
  float height = 0;
  std::shared_ptr<engine::Sprite> appliedSprite;
  std::shared_ptr<engine::Sprite> unappliedSprite;

  void AppliedState();
  void UnappliedState();
  // Oxygen masks cure the oxygen thought.
  virtual bool IsOxygenMask() const { return false; }

  void SerializeFields(engine::Fields& f) override;

 protected:
  int Kind() const override { return Core::ID::MASKWEAR; }
  // Only the mouth puts a mask on.
  std::vector<int> NotReleasedOn() const override { return {Core::ID::CHARACTER_HAND}; }
  std::vector<int> Wearers() const override { return {Core::ID::CHARACTER_MOUTH}; }
};

}  // namespace Game::Characters