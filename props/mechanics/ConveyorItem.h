#pragma once
// One object riding a conveyor belt.
#include "core/IObject.h"

namespace Game::inline Props {

struct ConveyorItem {
  engine::Ref<Core::IObject> item;
  // Height of the object's position above its path point (its bottom is on the path).
  float yOffset = 0;
  // Its distance along the path now, updated every frame.
  float initialDistance = 0;
};

}  // namespace Game::Props