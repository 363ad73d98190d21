// The character palette in the shipped clinic, headless and drawn: the
// frames of opening the strip and of switching to the next batch of a
// category of 30 characters (the old batch turns back into placeholders, the
// new one loads a character a frame). Reports the mean and the worst frame,
// and the mean frame of the same room left alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchGame.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "characters/palette/Batch.h"
#include "characters/palette/BatchPaletteContent.h"
#include "characters/palette/CharacterPalette.h"
#include "core/InteractiveSystem.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/render/Camera.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"

namespace {

// The adults and the stand-in patient, repeated under 30 keys.
const char* const kAssets[] = {"5bb4e2d577f627cb006d7a9721b79e10", "700da09c159579ad065487d646df2ba5",
                               "b8fdacc566beb31c84a8106ffdc7f151"};

using bench::Room;
using bench::RunUntil;
using bench::Step;

Game::CharacterPalette* OpenClinic() {
  bench::EnsureGame(1280, 720, "pelk-palette-bench");
  engine::World::Get().Reset();
  engine::SceneManager::LoadScene("SplashScene", engine::LoadSceneMode::Single);
  RunUntil([] { return bench::SceneReady("LevelSelectionScene"); }, 60 * 60);
  const nlohmann::json config = {{"sceneId", "premade_rooms/Clinic"},
                                 {"slotID", "premade_rooms/"},
                                 {"playMode", true},
                                 {"nextSceneType", "GAME_SCENE"}};
  Game::GameManager::LoadScene("Clinic", config);
  RunUntil([] { return Room() && !Room()->IsRoomLoading() && !Game::SceneBuilder::IsSceneLoading(); }, 60 * 60);
  Step();
  return Room() ? Room()->Handler<Game::GameSystemHandler>()->palette.get() : nullptr;
}

struct FrameClock {
  std::vector<double> ms;
  void Frame() {
    const auto t0 = std::chrono::steady_clock::now();
    Step();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
};

void BM_PaletteOpenAndSwitchBatch(benchmark::State& state) {
  Game::CharacterPalette* palette = OpenClinic();
  if (!palette || !palette->content) {
    state.SkipWithError("no character palette in the clinic");
    return;
  }
  Game::BatchPaletteContent* content = palette->content.get();
  const bool drawn = state.range(0) != 0;
  if (!drawn)
    if (engine::Camera* cam = Room()->Camera()) cam->SetEnabled(false);
  // The same room's frames with the strip left alone, for comparison.
  FrameClock idle;
  for (int i = 0; i < 120; ++i) idle.Frame();
  std::vector<std::string> tab;
  for (int i = 0; i < 30; ++i) {
    const std::string key = "CharacterBehaviour/bench" + std::to_string(i);
    palette->database.characterStatesData[key] = {{"guid", kAssets[i % 3]}};
    tab.push_back(key);
  }
  FrameClock clock;
  for (auto _ : state) {
    state.PauseTiming();
    palette->TogglePalette(Core::Palette::State::Hidden);
    palette->SetCurrentTab(tab);
    RunUntil([&] { return content->CurrentBatch() && content->CurrentBatch()->IsLoaded; }, 120);
    for (int i = 0; i < 60; ++i) Step();
    state.ResumeTiming();
    palette->TogglePalette();
    for (int i = 0; i < 45; ++i) clock.Frame();
    content->OnSwipe(true);
    for (int i = 0; i < 120 && !(content->batchIndex == 1 && content->CurrentBatch()->IsLoaded); ++i) clock.Frame();
  }
  double sum = 0, worst = 0;
  for (double m : clock.ms) sum += m, worst = std::max(worst, m);
  double idleSum = 0;
  for (double m : idle.ms) idleSum += m;
  state.counters["idle_frame_ms_mean"] = idleSum / static_cast<double>(idle.ms.size());
  state.counters["frames"] = static_cast<double>(clock.ms.size()) / static_cast<double>(state.iterations());
  state.counters["frame_ms_mean"] = clock.ms.empty() ? 0 : sum / static_cast<double>(clock.ms.size());
  state.counters["frame_ms_max"] = worst;
  state.counters["batch_size"] = content->BatchSize;
  engine::World::Get().Reset();
}
// drawn 0: the camera off, the game logic and engine core alone.
BENCHMARK(BM_PaletteOpenAndSwitchBatch)->Arg(1)->Arg(0)->ArgName("drawn")->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
