#pragma once
// A hat (kind 509). Worn, it may hide the wearer's front or back hair.
#include "wearables/wear/WearableItem.h"

namespace Game {

class HeadWear : public WearableItem {
  ENGINE_COMPONENT(HeadWear)
 public:
  // The scale a hat rests at when nobody wears it.
  static constexpr engine::Vector3 kRestingScale{0.8f, 0.8f, 0.0f};

  bool hideFrontHair = false;
  bool hideBackHair = false;

  void SerializeFields(engine::Fields& f) override;

 protected:
  int Kind() const override { return Core::ID::HEAD_WEAR; }
};

}  // namespace Game
