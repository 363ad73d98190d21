/*
 * Draws every random number from one shared generator with a fixed starting seed, so the same
 * calls in the same order repeat their results.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& Gen() {
  static std::mt19937 g(12345u);
  return g;
}
}  // namespace

void Random::InitState(uint32_t seed) { Gen().seed(seed); }

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  std::uniform_int_distribution<int> d(lo, hi - 1);
  return d(Gen());
}

float Random::Range(float lo, float hi) {
  if (hi < lo) std::swap(lo, hi);
  // Both ends included: draw on a closed integer grid.
  constexpr uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<uint32_t> d(0, kSteps);
  return lo + (hi - lo) * (static_cast<float>(d(Gen())) / static_cast<float>(kSteps));
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector2 Random::insideUnitCircle() {
  // Points outside the circle are thrown away and drawn again, which keeps the spread even but
  // makes the number of draws per call vary.
  for (;;) {
    Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

}  // namespace engine
