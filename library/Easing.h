#pragma once
// Penner's easing equations in their (start, end, value) form: the point at
// progress `value` between start and end. value is expected in 0..1; callers
// (object moves) clamp it before asking.
#include <string>

namespace Core {

using EasingFunction = float (*)(float start, float end, float value);

namespace Easing {
float Linear(float start, float end, float value);
float Spring(float start, float end, float value);
float EaseInQuad(float start, float end, float value);
float EaseOutQuad(float start, float end, float value);
float EaseInOutQuad(float start, float end, float value);
float EaseInCubic(float start, float end, float value);
float EaseOutCubic(float start, float end, float value);
float EaseInOutCubic(float start, float end, float value);
float EaseInQuart(float start, float end, float value);
float EaseOutQuart(float start, float end, float value);
float EaseInOutQuart(float start, float end, float value);
float EaseInQuint(float start, float end, float value);
float EaseOutQuint(float start, float end, float value);
float EaseInOutQuint(float start, float end, float value);
float EaseInSine(float start, float end, float value);
float EaseOutSine(float start, float end, float value);
float EaseInOutSine(float start, float end, float value);
float EaseInExpo(float start, float end, float value);
float EaseOutExpo(float start, float end, float value);
float EaseInOutExpo(float start, float end, float value);
float EaseInCirc(float start, float end, float value);
float EaseOutCirc(float start, float end, float value);
float EaseInOutCirc(float start, float end, float value);
float EaseInBounce(float start, float end, float value);
float EaseOutBounce(float start, float end, float value);
float EaseInOutBounce(float start, float end, float value);
float EaseInBack(float start, float end, float value);
float EaseOutBack(float start, float end, float value);
float EaseInOutBack(float start, float end, float value);
float EaseInElastic(float start, float end, float value);
float EaseOutElastic(float start, float end, float value);
float EaseInOutElastic(float start, float end, float value);

// For authored data: "EaseOutBounce", "easeOutBounce", "Linear", "Spring"
// (case-insensitive). nullptr for an unknown name.
EasingFunction Find(const std::string& name);
// Like Find, but logs an unknown name and returns `fallback`.
EasingFunction FromName(const std::string& name, EasingFunction fallback = Linear);
// The name Find accepts for a curve of this table; "" for any other function.
const char* NameOf(EasingFunction f);
}  // namespace Easing

}  // namespace Core
