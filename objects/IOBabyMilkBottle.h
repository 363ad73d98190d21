#pragma once
// A baby's milk bottle: a plain prop of its own kind, which babies drink from.
#include "objects/IOSimple.h"

namespace Game::inline Objects {

class IOBabyMilkBottle : public IOSimple {
  ENGINE_COMPONENT(IOBabyMilkBottle)
 public:
  void Init() override;
};

}  // namespace Game::Objects