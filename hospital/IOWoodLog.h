#pragma once
// A log for the bonfire: an ordinary prop that the fire also takes.
#include "objects/IOSimple.h"

namespace Game::inline Hospital {

class IOWoodLog : public IOSimple {
  ENGINE_COMPONENT(IOWoodLog)
 public:
  void Init() override;
};

}  // namespace Game::Hospital
