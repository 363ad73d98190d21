#pragma once
// A thing that can end some thoughts: a medicine, a worn cure, a tool, a
// machine. A thought bubble asks only for what the room's things can give,
// so every kind that answers a thought names it here.
#include <vector>

#include "characters/Thought.h"

namespace Game::inline Characters {

class ICureSource {
 public:
  virtual ~ICureSource() = default;
  // Appends the thoughts this thing can end.
  virtual void AddCures(std::vector<Thought>& out) const = 0;
};

}  // namespace Game::Characters
