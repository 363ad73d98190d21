/*
 * Sets up a headless engine and lets benchmarks drive it frame by frame. EnsureGame comes first,
 * since the other functions work on the engine's global world and scenes.
 */
#include "BenchGame.h"

#include <filesystem>

#include "app/GameRegistration.h"
#include "foundation/SceneBuilder.h"
#include "core/InteractiveSystem.h"
#include "engine/app/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace bench {

void EnsureGame(int width, int height, const std::string& dataDirName) {
  static std::string started;
  const std::string key = std::to_string(width) + "x" + std::to_string(height) + " " + dataDirName;
  // The key joins size and folder, such as "640x360 name", so a change in either runs the set-up
  // again.
  if (started == key) return;
  started = key;
  engine::EngineOptions opt;
  opt.headless = true;
  opt.width = width;
  opt.height = height;
  opt.dataDir = (std::filesystem::temp_directory_path() / dataDirName).string();
  engine::Engine::Init(opt);
  engine::Log::SetConsole(false);
  game::RegisterGameComponents();
}

void Step() { engine::World::Get().Step(1.0f / 60.0f); }

bool SceneReady(const char* name) {
  engine::Scene* s = engine::SceneManager::GetActiveScene();
  // The name alone is not enough: the builder must have finished loading too.
  return s && s->name() == name && !Game::SceneBuilder::IsSceneLoading();
}

Core::InteractiveSystem* Room() {
  Game::SceneBuilder* b = Game::SceneBuilder::Instance();
  // Null until a scene builder exists, so callers test the result.
  return b ? b->sceneDelegate.InteractiveSystem() : nullptr;
}

}  // namespace bench
