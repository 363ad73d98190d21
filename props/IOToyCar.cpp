#include "props/IOToyCar.h"

namespace Game {

void IOToyCar::Init() {
  IObject::Init();
  id = Core::ID::TOYCAR;
  onReleaseFilter.AddInteractors({Core::ID::GROUND, Core::ID::WALL, Core::ID::TRASH, Core::ID::GIFTPACKINGAREA,
                                  Core::ID::OBSTRUCTAREA, Core::ID::OBSTRUCTWALL});
}

}  // namespace Game
