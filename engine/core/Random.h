#pragma once
// Random numbers with the engine's range rules: integer ranges exclude the
// upper bound, float ranges include both ends. Seedable for repeatable runs.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

namespace Random {
void InitState(uint32_t seed);
int Range(int minInclusive, int maxExclusive);  // returns min when max <= min
float Range(float minInclusive, float maxInclusive);
float value();  // 0..1 inclusive
Vector2 insideUnitCircle();
}  // namespace Random

}  // namespace engine
