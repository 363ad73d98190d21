/*
 * Builds and evaluates the records that describe an object move. GetLerpFunction replaces bad
 * input with a logged default, but the fields stay public, so SafeStep and Evaluate check step and
 * function again at the point of use. Plan simulates the whole walk with SafeStep, and StepCount
 * and Duration are derived from its result, so a change to that loop changes the computed length
 * of a move too.
 */
#include "core/LerpFunction.h"

#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace Core {

namespace {
bool UsableStep(float s) { return std::isfinite(s) && s > 0.0f; }
}  // namespace

LerpFunction LerpFunction::GetLerpFunction(EasingFunction function, float step, std::optional<float> wait) {
  LerpFunction f;
  f.function = function ? function : Easing::Linear;
  if (!UsableStep(step)) {
    engine::Log::Warning("LerpFunction: step " + std::to_string(step) + " would never finish a move, using 1");
    step = 1.0f;
  }
  f.step = step;
  if (wait && !(std::isfinite(*wait) && *wait >= 0.0f)) {
    engine::Log::Warning("LerpFunction: bad wait " + std::to_string(*wait) + ", waiting one frame per step");
    wait.reset();
  }
  f.wait = wait;
  return f;
}

LerpFunction LerpFunction::GetGroundHitFunction() {
  LerpFunction f = GetLerpFunction(Easing::EaseOutBounce, 0.03f);
  f.playGroundHitSound = true;
  return f;
}

float LerpFunction::Evaluate(float start, float end, float progress) const {
  const float t = engine::Mathf::Clamp01(progress);
  return (function ? function : Easing::Linear)(start, end, t);
}

engine::Vector3 LerpFunction::Evaluate(engine::Vector3 start, engine::Vector3 end, float progress) const {
  return {Evaluate(start.x, end.x, progress), Evaluate(start.y, end.y, progress), Evaluate(start.z, end.z, progress)};
}

engine::WaitAwaiter LerpFunction::Wait() const {
  if (wait) return engine::Wait::Seconds(*wait);
  return engine::Wait::NextFrame();
}

float LerpFunction::SafeStep() const { return UsableStep(step) ? step : 1.0f; }

std::vector<LerpFunction::Step> LerpFunction::Plan() const {
  std::vector<Step> out;
  const float s = SafeStep();
  float progress = 0.0f;
  bool played = false;
  // Single-precision accumulation on purpose: that is what a move does, and
  // it decides whether 0.1 x 10 ends the move or needs an eleventh step.
  for (;;) {
    Step st;
    st.progress = progress;
    // The landing test comes first, so the step that plays the sound is not also the last. With
    // step 0.03 the sound falls on progress 0.39, the first value past 0.3636; with step 1 the
    // walk is 0, 1 (landing), 2 (last).
    if (playGroundHitSound && !played && progress > kGroundHitProgress) {
      st.landing = true;
      played = true;
    } else if (progress >= 1.0f) {
      st.last = true;
      out.push_back(st);
      break;
    }
    out.push_back(st);
    progress += s;
  }
  return out;
}

float LerpFunction::Duration(float frameTime) const {
  const float interval = wait ? *wait : frameTime;
  // N positions have N - 1 waits between them: step 1 without the sound gives two positions, so a
  // wait of 0.5 lasts 0.5 seconds.
  return static_cast<float>(StepCount() - 1) * interval;
}

}  // namespace Core
