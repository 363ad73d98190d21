#pragma once
// Frame time as the game sees it. The World advances it once per frame; the
// headless backend uses a fixed 1/60 s step so that runs are deterministic.

namespace engine {

namespace Time {
int frameCount();
float deltaTime();          // scaled
float unscaledDeltaTime();
float time();               // scaled seconds since start
float unscaledTime();
float realtimeSinceStartup();  // same as unscaledTime in headless runs
float timeScale();
void SetTimeScale(float s);
float fixedDeltaTime();
void SetFixedDeltaTime(float s);
float smoothDeltaTime();

// Engine internals: advance by one frame of `unscaledDt` seconds.
void Advance(float unscaledDt);
void Reset();
}  // namespace Time

}  // namespace engine
