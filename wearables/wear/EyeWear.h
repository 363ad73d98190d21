#pragma once
// Glasses (kind 508; the toddler's kind 524 is authored on its items).
#include "wearables/wear/WearableItem.h"

namespace Game {

class EyeWear : public WearableItem {
  ENGINE_COMPONENT(EyeWear)
 public:
  // Authored: 524 for toddler glasses; 0 means adult glasses.
  int kind = 0;

  void SerializeFields(engine::Fields& f) override;

 protected:
  int Kind() const override { return kind ? kind : Core::ID::EYE_WEAR; }
};

}  // namespace Game
