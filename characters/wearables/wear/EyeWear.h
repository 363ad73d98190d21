#pragma once
// Glasses (kind 508; the toddler's kind 524 is authored on its items).
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

class EyeWear : public WearableItem {
  ENGINE_COMPONENT(EyeWear)
 public:
  // Authored: 524 for toddler glasses; 0 means adult glasses.
  int kind = 0;

  void SerializeFields(engine::Fields& f) override;

 protected:
  int Kind() const override { return kind ? kind : Core::ID::EYE_WEAR; }
  std::vector<int> NotReleasedOn() const override {
    if (Kind() == Core::ID::BABYEYEWEAR) return {Core::ID::CHARACTER_HEAD, Core::ID::CHARACTER};
    return {Core::ID::CHARACTER_HEAD};
  }
  std::vector<int> Wearers() const override {
    if (Kind() == Core::ID::BABYEYEWEAR) return {Core::ID::BABY_CHARACTER};
    return {Core::ID::CHARACTER, Core::ID::PETCHARACTER};
  }
};

}  // namespace Game::Characters