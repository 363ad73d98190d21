#pragma once
// The poop corner (kind 7054): a seat for pets where a pet put down stands
// and poops, and where the poop may be put back.
#include "objects/IOChair.h"

namespace Game::inline Hospital {

class IOPetPoopArea : public IOChair {
  ENGINE_COMPONENT(IOPetPoopArea)
 public:
  void Init() override;
};

}  // namespace Game::Hospital