#pragma once
// When a drag on an item cell pulls a sticker out of the list and when a
// touch on it counts as a tap (screen pixels).
#include <cmath>

#include "engine/core/Math.h"

namespace Game::inline Creators {

struct DragSpawnerRules {
  static constexpr float kHorizontalDragThreshold = 25;
  // Below this squared movement a release is a tap.
  static constexpr float kTapSquaredDistance = 10;

  // A drag that starts more sideways than up or down is the cell's, not the
  // list's scroll.
  static bool IsHorizontalStart(engine::Vector2 firstMove) { return std::fabs(firstMove.x) > std::fabs(firstMove.y); }
  // The sticker appears once the sideways drag passes the threshold and is
  // still more sideways than vertical.
  static bool ShouldSpawn(bool horizontal, engine::Vector2 dragDelta) {
    return horizontal && std::fabs(dragDelta.x) > kHorizontalDragThreshold &&
           std::fabs(dragDelta.x) > std::fabs(dragDelta.y);
  }
  static bool IsTap(engine::Vector2 dragDelta) {
    return dragDelta.x * dragDelta.x + dragDelta.y * dragDelta.y < kTapSquaredDistance;
  }
};

}  // namespace Game::Creators