/*
 * Sets the bottle's kind id after the plain prop's setup.
 */
#include "objects/IOBabyMilkBottle.h"

namespace Game::inline Objects {

void IOBabyMilkBottle::Init() {
  IOSimple::Init();
  id = Core::ID::BABYMILKBOTTLE;
}

}  // namespace Game::Objects
