#pragma once
// The room benchmarks' headless game at 640x360: the shared set-up of
// BenchGame under the names the room benchmarks use.
#include "BenchGame.h"
#include "core/InteractiveSystem.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"

namespace bench_support {

inline void EnsureGame() { bench::EnsureGame(640, 360, "pelk-room-load-bench"); }
using bench::Room;
using bench::RunUntil;
using bench::SceneReady;
using bench::Step;

}  // namespace bench_support
