#pragma once
// A plant standing in a plot: it grows one frame at a time while watered and
// bears produce when complete.
#include <vector>

namespace Core {
class IObject;
}

namespace Game::inline Props {

class IGrowable {
 public:
  virtual ~IGrowable() = default;
  virtual bool GrowthStarted() = 0;
  virtual bool GrowthCompleted() = 0;
  // The produce of a complete plant; empty otherwise.
  virtual std::vector<Core::IObject*> GetEatableOutput() = 0;
  // One watered frame.
  virtual void Grow() = 0;
};

}  // namespace Game::Props