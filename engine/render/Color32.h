#pragma once
// Eight bits per channel, laid out R, G, B, A in memory: the texture pixel type.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  static Color32 From(const Color& c) {
    auto q = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
  }
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Color32& o) const { return !(*this == o); }
};
static_assert(sizeof(Color32) == 4, "Color32 must pack into four bytes");

}  // namespace engine
