#pragma once
// What the things of a room can cure: every cure source in it, and the
// objects-layer kinds that answer a thought without knowing thoughts (food
// for hunger, glasses and bottles for thirst, the milk bottle for a baby).
// Things switched off count: a closed cupboard's contents are within reach.
#include <set>

#include "characters/Thought.h"

namespace engine {
class Component;
}

namespace Game::inline Characters {

class RoomCures {
 public:
  // The cures found under `room` (empty for null); never AllNormal.
  static std::set<Thought> Of(const engine::Component* room);
};

}  // namespace Game::Characters
