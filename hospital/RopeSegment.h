#pragma once
// One point of a rope: where it is now and where it was a step ago (the
// difference is its velocity).
#include "engine/core/Math.h"

namespace Game::inline Hospital {

struct RopeSegment {
  engine::Vector2 posNow;
  engine::Vector2 posOld;
};

}  // namespace Game::Hospital
