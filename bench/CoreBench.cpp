// The room's frame step with many idle objects, the hit test of one
// pointer-down among many touch colliders, and the room save.
//   targets: 1,000-object frame step under 0.8 ms; hit test under 20 us;
//   save (export and write) of 1,000 items under 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/CoreRegistration.h"
#include "core/IInputSystem.h"
#include "core/InteractiveSystem.h"
#include "core/samples/SampleObject.h"
#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

namespace {

void EnsureEngine() {
  static const bool ready = [] {
    engine::EngineOptions opt;
    opt.headless = true;
    opt.dataDir = (std::filesystem::temp_directory_path() / "pelk-core-bench").string();
    engine::Engine::Init(opt);
    engine::Log::SetConsole(false);
    Core::RegisterCoreComponents();
    return true;
  }();
  (void)ready;
}

// A room with `count` registered idle objects spread over a 100 x 100 area.
Core::InteractiveSystem* BuildRoom(int count) {
  EnsureEngine();
  engine::World::Get().Reset();
  engine::SceneObject* root = engine::SceneObject::Create("BenchRoom");
  root->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
  engine::SceneObject* cam = engine::SceneObject::Create("Camera");
  cam->transform()->SetParent(root->transform(), false);
  cam->transform()->SetLocalPosition({0, -50, -50});
  cam->AddComponent<engine::Camera>()->SetEnabled(false);  // no drawing in a benchmark
  auto* room = root->AddComponent<Core::InteractiveSystem>();
  engine::Random::InitState(7);
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* o = engine::SceneObject::Create("Toy");
    o->transform()->SetParent(root->transform(), false);
    o->transform()->SetPosition(
        {engine::Random::Range(-50.0f, 50.0f), engine::Random::Range(-100.0f, 0.0f), engine::Random::Range(0.0f, 10.0f)});
    o->AddComponent<engine::BoxCollider2D>();
    auto* toy = o->AddComponent<Core::SampleObject>();
    toy->prefabGuid = "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a03";  // saved objects have an asset GUID
    toy->SetISystem(room);
  }
  return room;
}

void BM_RoomFrameStep(benchmark::State& state) {
  Core::InteractiveSystem* room = BuildRoom(static_cast<int>(state.range(0)));
  room->Update();  // the first step builds the object list
  for (auto _ : state) room->Update();
  state.SetLabel(std::to_string(room->iObjects.size()) + " objects");
}
BENCHMARK(BM_RoomFrameStep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_PointerDownHitTest(benchmark::State& state) {
  Core::InteractiveSystem* room = BuildRoom(2000);
  std::vector<engine::Vector2> points;
  for (int i = 0; i < 256; ++i)
    points.push_back({engine::Random::Range(-50.0f, 50.0f), engine::Random::Range(-100.0f, 0.0f)});
  size_t i = 0, found = 0;
  for (auto _ : state) {
    room->Input().OverlappingListeners(points[i++ & 255], [&](Core::IObject* o) {
      benchmark::DoNotOptimize(o);
      ++found;
      return false;  // walk the whole list, as a press nobody takes does
    });
  }
  state.SetLabel(std::to_string(room->touchColliders.size()) + " touch colliders");
  state.counters["listenersPerTest"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PointerDownHitTest)->Unit(benchmark::kMicrosecond);

// What leaving a room costs: its file content built from the objects, then
// written (to a temporary file renamed into place).
void BM_RoomSave1000(benchmark::State& state) {
  Core::InteractiveSystem* room = BuildRoom(1000);
  room->sceneId = "premade_rooms/BenchRoom";
  size_t items = 0;
  for (auto _ : state) {
    nlohmann::json data = room->ExportJSON();
    items = data["items"].size();
    if (!room->SaveAll(data)) state.SkipWithError("save failed");
  }
  state.SetLabel(std::to_string(items) + " items");
}
BENCHMARK(BM_RoomSave1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
