#pragma once
// What a Collider2D keeps behind its public header: the cached world shape and
// its place in the broad phase.
#include "engine/physics/detail/WorldShape.h"

namespace engine::detail {

struct ColliderState {
  WorldShape shape;
  unsigned builtVersion = 0;  // the transform's changeVersion the shape was built at
  bool shapeDirty = true;     // a shape setting changed (or never built)
  int slot = -1;              // index in the ColliderTree, -1 when not registered
};

}  // namespace engine::detail
