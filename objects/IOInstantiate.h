#pragma once
// A fixed dispenser: every press hands the child a new object (in turn or
// at random), which follows the finger at once.
#include <string>
#include <vector>

#include "objects/IOSimple.h"

namespace Game::inline Objects {

class IOInstantiate : public IOSimple {
  ENGINE_COMPONENT(IOInstantiate)
 public:
  // --- authored ---
  bool spawnInSequence = true;
  // Prefab paths of what it hands out.
  std::vector<std::string> Items;
  std::string spawnSound;

  // --- state ---
  // The next item in turn.
  int index = 0;
  int count = 0;

  void Init() override;
  // The new copy, which now holds the pointer; null with nothing to hand out.
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects