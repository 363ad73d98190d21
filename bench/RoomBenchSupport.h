#pragma once
// The real game headless at 640x360 for the room benchmarks: one engine for
// the process, frames stepped by hand, and the open room.
#include <filesystem>

#include "app/GameRegistration.h"
#include "app/SceneBuilder.h"
#include "core/InteractiveSystem.h"
#include "engine/app/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace bench_support {

inline void EnsureGame() {
  static const bool ready = [] {
    engine::EngineOptions opt;
    opt.headless = true;
    opt.width = 640;
    opt.height = 360;
    opt.dataDir = (std::filesystem::temp_directory_path() / "pelk-room-load-bench").string();
    engine::Engine::Init(opt);
    engine::Log::SetConsole(false);
    game::RegisterGameComponents();
    return true;
  }();
  (void)ready;
}

inline void Step() { engine::World::Get().Step(1.0f / 60.0f); }

template <class F>
inline bool RunUntil(F cond, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (cond()) return true;
    Step();
  }
  return cond();
}

inline bool SceneReady(const char* name) {
  engine::Scene* s = engine::SceneManager::GetActiveScene();
  return s && s->name() == name && !Game::SceneBuilder::IsSceneLoading();
}

inline Core::InteractiveSystem* Room() {
  Game::SceneBuilder* b = Game::SceneBuilder::Instance();
  return b ? b->sceneDelegate.InteractiveSystem() : nullptr;
}

}  // namespace bench_support
