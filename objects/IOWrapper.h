#pragma once
// Furniture made of several entities that moves as one in build mode. The
// room runtime only needs to recognise a wrapper (for analytics names, the
// static-object key and releasing its pointers on leaving build mode); the
// grouping behaviour comes with the wrapper work.
#include "core/IObject.h"

namespace Game {

class IOWrapper : public Core::IObject {
  ENGINE_COMPONENT(IOWrapper)
 public:
  void Init() override { Core::IObject::Init(); }
};

}  // namespace Game
