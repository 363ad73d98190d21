#pragma once
// A saline band (kind 519) worn on an adult's arm.
#include "wearables/wear/WearableItem.h"

namespace Game {

class IOSalineBand : public WearableItem {
  ENGINE_COMPONENT(IOSalineBand)

 public:
  // Only an adult or the stand's holder takes the band.
  void Init() override {
    WearableItem::Init();
    onReleaseFilter.Reset();
    onReleaseFilter.AddInteractors({Core::ID::CHARACTER, Core::ID::OBJECTHOLDER});
  }

 protected:
  int Kind() const override { return Core::ID::SALINEBAND; }
};

}  // namespace Game
