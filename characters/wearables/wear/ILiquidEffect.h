#pragma once
// Water or soap on a pet that a towel dries off: the towel cleans it, and the
// effect's scene object is destroyed a few seconds later.
namespace Game::inline Characters {

class ILiquidEffect {
 public:
  virtual ~ILiquidEffect() = default;
  // Starts drying off (fading out, say).
  virtual void Clean() = 0;
};

}  // namespace Game::Characters