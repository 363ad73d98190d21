/*
 * Keeps the frame clock in one global record that Advance moves on, so times and deltas hold still
 * for the rest of a frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
struct TimeState {
  int frame = 0;
  float dt = 0, udt = 0, t = 0, ut = 0, scale = 1, fixedDt = 0.02f, smooth = 0;
} g;
}  // namespace

int Time::frameCount() { return g.frame; }
float Time::deltaTime() { return g.dt; }
float Time::unscaledDeltaTime() { return g.udt; }
float Time::time() { return g.t; }
float Time::unscaledTime() { return g.ut; }
float Time::realtimeSinceStartup() { return g.ut; }
float Time::timeScale() { return g.scale; }
void Time::SetTimeScale(float s) { g.scale = std::max(0.0f, s); }
float Time::fixedDeltaTime() { return g.fixedDt; }
// The floor keeps the step positive, so each fixed step in World::Step uses up some accumulated
// time.
void Time::SetFixedDeltaTime(float s) { g.fixedDt = std::max(0.0001f, s); }
float Time::smoothDeltaTime() { return g.smooth; }

void Time::Advance(float unscaledDt) {
  g.frame++;
  g.udt = unscaledDt;
  g.dt = unscaledDt * g.scale;
  g.ut += g.udt;
  g.t += g.dt;
  // Moves a fifth of the way to the new delta: 0.02 followed by 0.03 gives 0.022.
  g.smooth = g.smooth == 0 ? g.dt : g.smooth + (g.dt - g.smooth) * 0.2f;
}

void Time::Reset() { g = TimeState{}; }

}  // namespace engine
