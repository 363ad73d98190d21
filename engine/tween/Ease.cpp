/*
 * Computes easing curves and converts between curve names and enum values. The short Evaluate
 * picks a default shape value and forwards to the long one, which pins both end points and then
 * evaluates the curve's formula, with helpers for bounce and elastic. ParseEase compares
 * normalised names against kNames, and EaseFromName wraps it with a fallback.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// The order must match the Ease enum: ParseEase casts an index to Ease and EaseName does the
// reverse.
const char* const kNames[kEaseCount] = {
    "Linear",
    "InSine",    "OutSine",    "InOutSine",
    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",
    "InQuart",   "OutQuart",   "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",
    "InCirc",    "OutCirc",    "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

// Four parabolas that meet at 1; the last three dip to 0.75, 0.9375 and 0.984375. At t = 0.5 the
// second applies: t becomes -0.0455 and the result is 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Penner's elastic with amplitude a (>= 1) and period p.
float ElasticPhase(float a, float p) { return a <= 1.0f ? p / 4.0f : p / kTwoPi * std::asin(1.0f / a); }

float InElastic(float t, float a, float p) {
  // s shifts the sine so that a * sin(-s * 2pi / p) is -1, which brings this curve to 1 at t = 1
  // and starts OutElastic at 0. For a = 1 and p = 0.3, s is 0.075.
  const float s = ElasticPhase(a, p);
  t -= 1.0f;
  return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
  const float s = ElasticPhase(a, p);
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
  const float s = ElasticPhase(a, p);
  // Rescales time to -1..1: a half-height In curve runs below 0 and a half-height Out curve above
  // it, and both give 0.5 at the middle.
  t = t * 2.0f - 1.0f;
  if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

std::string Normalise(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c == '_' || c == '-' || c == ' ') continue;
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  // The length test keeps a bare "ease" from becoming empty. "Ease-In_Out Back" ends as
  // "inoutback".
  if (out.size() > 4 && out.compare(0, 4, "ease") == 0) out.erase(0, 4);
  return out;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  // Elastic curves default to amplitude 1; Back to the classic 10% overshoot.
  const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
  return Evaluate(ease, t, elastic ? 1.0f : Easing::kDefaultOvershoot, 0.0f);
}

float Evaluate(Ease ease, float t, float k, float period) {
  // Exact end points for every curve (Expo and Elastic only approach them).
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0f);
    case Ease::InOutQuad: {
      // The factor makes the halves meet at 0.5, as do 4, 8 and 16 in the curves below: 2 * 0.25 =
      // 0.5. The second half mirrors the first; t = 0.75 gives u = 0.5 and a result of 0.875.
      if (t < 0.5f) return 2.0f * t * t;
      const float u = -2.0f * t + 2.0f;
      return 1.0f - u * u * 0.5f;
    }
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { const float u = t - 1.0f; return u * u * u + 1.0f; }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = -2.0f * t + 2.0f;
      return 1.0f - u * u * u * 0.5f;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: { const float u = t - 1.0f; return 1.0f - u * u * u * u; }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8.0f * t * t * t * t;
      const float u = -2.0f * t + 2.0f;
      return 1.0f - u * u * u * u * 0.5f;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: { const float u = t - 1.0f; return u * u * u * u * u + 1.0f; }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      const float u = -2.0f * t + 2.0f;
      return 1.0f - u * u * u * u * u * 0.5f;
    }
    case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t < 0.5f) return std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f;
      return (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: { const float u = t - 1.0f; return std::sqrt(1.0f - u * u); }
    case Ease::InOutCirc: {
      if (t < 0.5f) { const float u = 2.0f * t; return (1.0f - std::sqrt(1.0f - u * u)) * 0.5f; }
      const float u = -2.0f * t + 2.0f;
      return (std::sqrt(1.0f - u * u) + 1.0f) * 0.5f;
    }
    // With an amplitude below 1 the curve would stop short of 1 and jump at the end, so it is
    // raised to 1.
    case Ease::InElastic: return InElastic(t, std::max(1.0f, k), period > 0 ? period : 0.3f);
    case Ease::OutElastic: return OutElastic(t, std::max(1.0f, k), period > 0 ? period : 0.3f);
    case Ease::InOutElastic: return InOutElastic(t, std::max(1.0f, k), period > 0 ? period : 0.45f);
    // Negative until t = k / (k + 1), about 0.63 for the default k; at t = 0.5 it is 0.25 *
    // (1.3508 - 1.7016) = -0.088.
    case Ease::InBack: return t * t * ((k + 1.0f) * t - k);
    case Ease::OutBack: { const float u = t - 1.0f; return u * u * ((k + 1.0f) * u + k) + 1.0f; }
    case Ease::InOutBack: {
      // Each half is drawn at half height, so k is enlarged to keep the default overshoot near
      // 0.1; s is then about 2.595.
      const float s = k * 1.525f;
      if (t < 0.5f) { const float u = 2.0f * t; return u * u * ((s + 1.0f) * u - s) * 0.5f; }
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((s + 1.0f) * u + s) + 2.0f) * 0.5f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f;
      return (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
  }
  // Reached for a value outside the enum, which then acts as Linear.
  return t;
}

bool ParseEase(const std::string& name, Ease& out) {
  const std::string key = Normalise(name);
  if (key.empty()) return false;
  for (int i = 0; i < kEaseCount; ++i) {
    if (Normalise(kNames[i]) == key) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

Ease EaseFromName(const std::string& name, Ease fallback) {
  Ease e = fallback;
  // ParseEase leaves e alone on failure, so e still holds the fallback.
  if (!ParseEase(name, e)) Log::Warning("Unknown ease \"" + name + "\"; using " + EaseName(fallback));
  return e;
}

const char* EaseName(Ease ease) {
  const int i = static_cast<int>(ease);
  return (i >= 0 && i < kEaseCount) ? kNames[i] : "Linear";
}

}  // namespace engine
