#pragma once
// Easing curves: map normalised time 0..1 to progress. Every built-in curve
// starts at exactly 0 and ends at exactly 1 (Back and Elastic overshoot in between).
#include <functional>
#include <string>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// A custom curve; should return 0 at 0 and 1 at 1.
using EaseFunction = std::function<float(float)>;

namespace Easing {
inline constexpr float kDefaultOvershoot = 1.70158f;
}

// t is clamped to 0..1.
float Evaluate(Ease ease, float t);
// Back curves read `overshootOrAmplitude` as the overshoot; Elastic curves as
// the amplitude (values below 1 act as 1). period <= 0 picks the default.
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);

// "OutQuad", "easeOutQuad", "EaseInOutBack", "outquad" (case and '_'/'-'/' '
// ignored). False for an unknown name, leaving `out` untouched.
bool ParseEase(const std::string& name, Ease& out);
// Like ParseEase, but logs and returns `fallback` for an unknown name.
Ease EaseFromName(const std::string& name, Ease fallback = Ease::Linear);
const char* EaseName(Ease ease);

}  // namespace engine
