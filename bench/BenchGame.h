#pragma once
// The real game run headless for the benchmarks: started once per process,
// stepped a fixed 1/60 s frame at a time, and the room the scene builder
// shows.
#include <string>

namespace Core {
class InteractiveSystem;
}

namespace bench {

// Starts the engine headless at width x height pixels with its data in a
// temporary folder of that name, and registers the game's components. A
// repeated call with the same arguments does nothing.
void EnsureGame(int width, int height, const std::string& dataDirName);
void Step();
// Steps until cond() holds, at most `frames` frames; whether it holds.
template <class F>
bool RunUntil(F cond, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (cond()) return true;
    Step();
  }
  return cond();
}
// The active scene is `name` and nothing is loading.
bool SceneReady(const char* name);
Core::InteractiveSystem* Room();

}  // namespace bench
