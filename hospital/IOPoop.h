#pragma once
// What a pet leaves behind (kind 7053): a small prop that settles on the
// floor and stays put until the child throws it away or puts it back in the
// poop corner.
#include "objects/IOSimple.h"

namespace Game::inline Hospital {

class IOPoop : public IOSimple {
  ENGINE_COMPONENT(IOPoop)
 public:
  void Init() override;
};

}  // namespace Game::Hospital