#include "objects/IOBabyMilkBottle.h"

namespace Game {

void IOBabyMilkBottle::Init() {
  IOSimple::Init();
  id = Core::ID::BABYMILKBOTTLE;
}

}  // namespace Game
