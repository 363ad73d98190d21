// A Clinic frame with ten adults standing about, one of them held and swung
// from side to side by a finger (so it leans every frame), the rest idle.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "RoomBenchSupport.h"
#include "foundation/GameManager.h"
#include "foundation/assets/AssetLoader.h"
#include "characters/CharacterBehaviour.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

namespace {

using namespace bench_support;

// Taken in turn by i % 3, so ten adults use them 4, 3 and 3 times.
constexpr const char* kAdults[] = {"5bb4e2d577f627cb006d7a9721b79e10", "700da09c159579ad065487d646df2ba5",
                                   "f14caa7812009b0f21978e68370756a6"};

// Goes through the town map into the Clinic, adds the adults, lets them settle and presses on the
// fifth before timing starts. If the Clinic or an adult fails to load, the run ends with an error
// instead of timing an emptier room.
void BM_RoomFrameTenAdults(benchmark::State& state) {
  EnsureGame();
  engine::World::Get().Reset();
  engine::SceneManager::LoadScene("SplashScene", engine::LoadSceneMode::Single);
  RunUntil([] { return SceneReady("LevelSelectionScene"); }, 60 * 60);
  Game::GameManager::LoadScene("Clinic", {{"sceneId", "premade_rooms/Clinic"},
                                          {"slotID", "premade_rooms/"},
                                          {"playMode", true},
                                          {"nextSceneType", "GAME_SCENE"}});
  // The order of the tests matters: Room() may be null, so it is checked before its loading state
  // is read.
  RunUntil([] { return SceneReady("Clinic") && Room() && !Room()->IsRoomLoading(); }, 60 * 60);
  Core::InteractiveSystem* room = Room();
  auto* play = room ? room->Handler<Game::GameSystemHandler>() : nullptr;
  if (!play) {
    state.SkipWithError("the Clinic did not open");
    return;
  }
  std::vector<Game::CharacterBehaviour*> adults;
  for (int i = 0; i < 10; ++i) {
    auto* tpl = Game::AssetLoader::LoadAssetByGUID<Game::CharacterBehaviour>(kAdults[i % 3]);
    if (!tpl) break;
    auto* o = engine::Instantiate(tpl, room->transform());
    // Gives copies of the same template different ids, bench-adult-0 to bench-adult-9.
    o->SetCustomizedGuid("bench-adult-" + std::to_string(i));
    // Two units apart in a row, from x = -9 to x = 9.
    o->transform()->SetPosition({-9.0f + 2.0f * static_cast<float>(i), -8.0f, 7});
    o->SetISystem(room);
    play->paletteObjects.emplace_back(o);
    adults.push_back(o);
  }
  if (adults.size() != 10) {
    state.SkipWithError("the adults did not load");
    return;
  }
  // The condition never holds, so this runs all 60 frames.
  RunUntil([] { return false; }, 60);
  engine::Camera* cam = room->Camera();
  auto screen = [cam](engine::Vector3 w) {
    const engine::Vector3 s = cam->WorldToScreenPoint(w);
    return engine::Vector2{s.x, s.y};
  };
  const engine::Vector3 grab = adults[4]->MainCollider()->bounds().center;
  engine::Input::PointerDown(0, screen(grab));
  // Handles the press before the loop, so its cost is not timed.
  Step();
  // Arg 0 times the game's frame (update, physics, animation, routines);
  // arg 1 adds drawing the room into the software surface.
  engine::World::Get().SetRenderEnabled(state.range(0) != 0);
  int frame = 0;
  for (auto _ : state) {
    const float swing = (frame++ % 60 < 30) ? 0.1f : -0.1f;
    // The frame count has already moved on here, so the offset grows from 0.1 to 2.9 units, drops
    // to 0, then does the same to the left, repeating every 60 frames.
    engine::Input::PointerMove(0, screen({grab.x + swing * static_cast<float>(frame % 30), grab.y, grab.z}));
    Step();
  }
  // Shows 1 if the adult was still held after the loop; with 0 the times do not stand for a
  // dragged character.
  state.counters["held"] = adults[4]->IsSelected() ? 1 : 0;
  engine::Input::PointerUp(0, screen(grab));
  // Lets the release be processed before the world is reset.
  Step();
  engine::World::Get().Reset();
}
BENCHMARK(BM_RoomFrameTenAdults)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
