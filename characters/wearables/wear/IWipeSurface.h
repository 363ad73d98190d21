#pragma once
// A surface a towel wipes: entering it the towel sets its rubbing size, and
// every move over it rubs once at a world point.
#include "engine/core/Math.h"

namespace Game::inline Characters {

class IWipeSurface {
 public:
  virtual ~IWipeSurface() = default;
  // The towel came over the surface: rub with this brush size from now on.
  virtual void BeginWipe(float brushScale) = 0;
  // One rub at the world point.
  virtual void WipeAt(engine::Vector2 worldPoint) = 0;
};

}  // namespace Game::Characters