/*
 * Maps progress onto the span between two floats along a chosen curve, and looks curves up by
 * name. Linear and Spring compute their own shape, while the other curves pass through Over to the
 * engine's Evaluate. All share one signature, so any of them can be held as an EasingFunction. The
 * kCurves table ties names to functions: Find searches it by name, NameOf by function, and
 * FromName adds a logged fallback to Find.
 */
#include "library/Easing.h"

#include <cctype>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/tween/Ease.h"

namespace Core {

namespace Easing {

namespace {
// The engine's curves already follow Penner's shapes on normalised progress;
// here they are only stretched over [start, end].
inline float Over(engine::Ease e, float start, float end, float value) {
  // With start 10, end 20 and a curve result of 0.25 this gives 12.5. The result is not clamped,
  // so a curve that leaves 0..1 also leaves the span.
  return start + (end - start) * engine::Evaluate(e, value);
}
}  // namespace

// Unlike Spring it doesn't clamp: from 0 to 10, a value of 1.5 gives 15.
float Linear(float start, float end, float value) { return start + (end - start) * value; }

// A damped wobble that settles on the end value; the engine has no such tween.
float Spring(float start, float end, float value) {
  constexpr float kPi = 3.14159265358979323846f;
  // The clamp also keeps 1 - value from going negative, where pow with the exponent 2.2 would
  // return NaN.
  if (value < 0.0f) value = 0.0f;
  if (value > 1.0f) value = 1.0f;
  // The sine's angle grows faster as value rises, while the pow term fades the wobble out. The
  // last factor shrinks from 2.2 to 1. At 0 the product is 0 and at 1 it is (0 + 1) * 1, so both
  // ends are met. Halfway it is about (0.157 + 0.5) * 1.6 = 1.05, already past the end value.
  value = (std::sin(value * kPi * (0.2f + 2.5f * value * value * value)) * std::pow(1.0f - value, 2.2f) + value) *
          (1.0f + (1.2f * (1.0f - value)));
  return start + (end - start) * value;
}

// In Penner's scheme In curves start slowly, Out curves finish slowly and InOut curves do both.
// Halfway from 0 to 100, the quadratic In form gives 25 and the Out form 75.
float EaseInQuad(float s, float e, float v) { return Over(engine::Ease::InQuad, s, e, v); }
float EaseOutQuad(float s, float e, float v) { return Over(engine::Ease::OutQuad, s, e, v); }
float EaseInOutQuad(float s, float e, float v) { return Over(engine::Ease::InOutQuad, s, e, v); }
float EaseInCubic(float s, float e, float v) { return Over(engine::Ease::InCubic, s, e, v); }
float EaseOutCubic(float s, float e, float v) { return Over(engine::Ease::OutCubic, s, e, v); }
float EaseInOutCubic(float s, float e, float v) { return Over(engine::Ease::InOutCubic, s, e, v); }
float EaseInQuart(float s, float e, float v) { return Over(engine::Ease::InQuart, s, e, v); }
float EaseOutQuart(float s, float e, float v) { return Over(engine::Ease::OutQuart, s, e, v); }
float EaseInOutQuart(float s, float e, float v) { return Over(engine::Ease::InOutQuart, s, e, v); }
float EaseInQuint(float s, float e, float v) { return Over(engine::Ease::InQuint, s, e, v); }
float EaseOutQuint(float s, float e, float v) { return Over(engine::Ease::OutQuint, s, e, v); }
float EaseInOutQuint(float s, float e, float v) { return Over(engine::Ease::InOutQuint, s, e, v); }
float EaseInSine(float s, float e, float v) { return Over(engine::Ease::InSine, s, e, v); }
float EaseOutSine(float s, float e, float v) { return Over(engine::Ease::OutSine, s, e, v); }
float EaseInOutSine(float s, float e, float v) { return Over(engine::Ease::InOutSine, s, e, v); }
float EaseInExpo(float s, float e, float v) { return Over(engine::Ease::InExpo, s, e, v); }
float EaseOutExpo(float s, float e, float v) { return Over(engine::Ease::OutExpo, s, e, v); }
float EaseInOutExpo(float s, float e, float v) { return Over(engine::Ease::InOutExpo, s, e, v); }
float EaseInCirc(float s, float e, float v) { return Over(engine::Ease::InCirc, s, e, v); }
float EaseOutCirc(float s, float e, float v) { return Over(engine::Ease::OutCirc, s, e, v); }
float EaseInOutCirc(float s, float e, float v) { return Over(engine::Ease::InOutCirc, s, e, v); }
float EaseInBounce(float s, float e, float v) { return Over(engine::Ease::InBounce, s, e, v); }
float EaseOutBounce(float s, float e, float v) { return Over(engine::Ease::OutBounce, s, e, v); }
float EaseInOutBounce(float s, float e, float v) { return Over(engine::Ease::InOutBounce, s, e, v); }
// Penner's Back and Elastic shapes swing outside start..end on the way, so users of these curves
// must cope with values beyond either end.
float EaseInBack(float s, float e, float v) { return Over(engine::Ease::InBack, s, e, v); }
float EaseOutBack(float s, float e, float v) { return Over(engine::Ease::OutBack, s, e, v); }
float EaseInOutBack(float s, float e, float v) { return Over(engine::Ease::InOutBack, s, e, v); }
float EaseInElastic(float s, float e, float v) { return Over(engine::Ease::InElastic, s, e, v); }
float EaseOutElastic(float s, float e, float v) { return Over(engine::Ease::OutElastic, s, e, v); }
float EaseInOutElastic(float s, float e, float v) { return Over(engine::Ease::InOutElastic, s, e, v); }

namespace {
struct Named {
  const char* name;
  EasingFunction fn;
};

// A new curve needs a row here too, or it can be called directly but not found by name. Both
// searches return the first match, so names must stay distinct even when case is ignored.
constexpr Named kCurves[] = {
    {"Linear", Linear},
    {"Spring", Spring},
    {"EaseInQuad", EaseInQuad},
    {"EaseOutQuad", EaseOutQuad},
    {"EaseInOutQuad", EaseInOutQuad},
    {"EaseInCubic", EaseInCubic},
    {"EaseOutCubic", EaseOutCubic},
    {"EaseInOutCubic", EaseInOutCubic},
    {"EaseInQuart", EaseInQuart},
    {"EaseOutQuart", EaseOutQuart},
    {"EaseInOutQuart", EaseInOutQuart},
    {"EaseInQuint", EaseInQuint},
    {"EaseOutQuint", EaseOutQuint},
    {"EaseInOutQuint", EaseInOutQuint},
    {"EaseInSine", EaseInSine},
    {"EaseOutSine", EaseOutSine},
    {"EaseInOutSine", EaseInOutSine},
    {"EaseInExpo", EaseInExpo},
    {"EaseOutExpo", EaseOutExpo},
    {"EaseInOutExpo", EaseInOutExpo},
    {"EaseInCirc", EaseInCirc},
    {"EaseOutCirc", EaseOutCirc},
    {"EaseInOutCirc", EaseInOutCirc},
    {"EaseInBounce", EaseInBounce},
    {"EaseOutBounce", EaseOutBounce},
    {"EaseInOutBounce", EaseInOutBounce},
    {"EaseInBack", EaseInBack},
    {"EaseOutBack", EaseOutBack},
    {"EaseInOutBack", EaseInOutBack},
    {"EaseInElastic", EaseInElastic},
    {"EaseOutElastic", EaseOutElastic},
    {"EaseInOutElastic", EaseInOutElastic},
};

// The casts to unsigned char matter: tolower is undefined for negative char values other than EOF.
bool SameName(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  // Both texts must end together, so "EaseIn" doesn't match "EaseInQuad".
  return i == a.size() && !b[i];
}
}  // namespace

// An empty name matches no row and gives nullptr.
EasingFunction Find(const std::string& name) {
  for (const auto& c : kCurves)
    if (SameName(name, c.name)) return c.fn;
  return nullptr;
}

EasingFunction FromName(const std::string& name, EasingFunction fallback) {
  if (EasingFunction f = Find(name)) return f;
  // NameOf returns "" rather than null for a function outside the table, so reading its first
  // character is valid even with a null fallback.
  engine::Log::Warning("Unknown easing curve \"" + name + "\", using " + (NameOf(fallback)[0] ? NameOf(fallback) : "the fallback"));
  return fallback;
}

// Compares function addresses. The returned text is a string literal, so callers never free it.
const char* NameOf(EasingFunction f) {
  for (const auto& c : kCurves)
    if (c.fn == f) return c.name;
  return "";
}

}  // namespace Easing

}  // namespace Core
