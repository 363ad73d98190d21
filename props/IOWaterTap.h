#pragma once
// The water tap, a tap-state object: `currentState` 1 means the water runs
// (plates wash under it).
#include "objects/IOSimpleTap.h"

namespace Game::inline Props {

class IOWaterTap : public IOSimpleTap {
  ENGINE_COMPONENT(IOWaterTap)
 public:
  void Init() override;
  bool IsRunning() const { return currentState == 1; }
};

}  // namespace Game::Props