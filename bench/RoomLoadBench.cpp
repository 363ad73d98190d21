// A saved room of N items loaded into the real game headless, from the town
// map until the room is whole. One saved object comes a frame, so a flat
// time per item across N means each loading frame costs the same however
// full the room already is.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "RoomBenchSupport.h"
#include "foundation/GameManager.h"
#include "foundation/storage/StorageManager.h"
#include "engine/render/Camera.h"

namespace {

using namespace bench_support;

constexpr const char* kHome = "premade_rooms/ModernHome01";

// range(1) = 0 turns the room's camera off: the game logic and engine core
// alone, without drawing.
void BM_RoomLoad(benchmark::State& state) {
  EnsureGame();
  const int n = static_cast<int>(state.range(0));
  const bool drawn = state.range(1) != 0;
  nlohmann::json items = nlohmann::json::array();
  for (int i = 0; i < n; ++i)
    items.push_back({{"name", "Ball"},
                     {"guid", "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a03"},
                     {"pos", {-8 + (i % 40) * 0.4, -8.4, 7}},
                     {"rot", {0, 0, 0, 1}}});
  const std::string text = nlohmann::json{{"items", items}}.dump();
  const nlohmann::json config = {{"sceneId", kHome},
                                 {"slotID", "premade_rooms/"},
                                 {"playMode", true},
                                 {"nextSceneType", "GAME_SCENE"}};
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::World::Get().Reset();
    Game::StorageManager::Write(std::string(kHome) + ".json", text);
    engine::SceneManager::LoadScene("SplashScene", engine::LoadSceneMode::Single);
    RunUntil([] { return SceneReady("LevelSelectionScene"); }, 60 * 60);
    Game::GameManager::LoadScene("ModernHome01", config);
    RunUntil([] { return Room() && Room()->IsRoomLoading(); }, 600);
    if (Room() && !drawn)
      if (engine::Camera* cam = Room()->Camera()) cam->SetEnabled(false);
    state.ResumeTiming();
    while (Room() && Room()->IsRoomLoading() && frames < 100 * n + 6000) {
      Step();
      ++frames;
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["frames_per_item"] = static_cast<double>(frames) / static_cast<double>(state.iterations() * n);
  engine::World::Get().Reset();
}
BENCHMARK(BM_RoomLoad)
    ->ArgsProduct({{500, 2000, 8000}, {1, 0}})
    ->ArgNames({"items", "drawn"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
