#pragma once
// The water tap, a tap-state object: `currentState` 1 means the water runs
// (plates wash under it). Tapping, its look and its saved state come with
// the tap-state kinds.
#include "core/IObject.h"

namespace Game {

class IOWaterTap : public Core::IObject {
  ENGINE_COMPONENT(IOWaterTap)
 public:
  int currentState = 0;

  void Init() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
