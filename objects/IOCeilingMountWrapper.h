#pragma once
// A group that hangs from the top of the view (a ceiling lamp). Beds let it
// pass instead of stopping it; keeping it in view and its drop rule come
// with the grouped-furniture work.
#include "objects/IOWrapper.h"

namespace Game {

class IOCeilingMountWrapper : public IOWrapper {
  ENGINE_COMPONENT(IOCeilingMountWrapper)
 public:
  void Init() override {
    IOWrapper::Init();
    // Never dropped on a wall.
    onReleaseFilter.RemoveInteractors({Core::ID::WALL});
  }
};

}  // namespace Game
