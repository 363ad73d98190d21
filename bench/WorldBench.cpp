// One frame of the world with many objects, each with an Update.
#include <benchmark/benchmark.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace {

class Ticker : public engine::Component {
  ENGINE_COMPONENT(Ticker)
 public:
  float phase = 0;
  void Update() override { phase += 0.01f; }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::World::Get().Reset();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* o = engine::SceneObject::Create("obj");
    o->transform()->SetLocalPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
    o->AddComponent<Ticker>();
  }
  engine::World::Get().Step(1.0f / 60.0f);  // Start runs in the first frame
  for (auto _ : state) engine::World::Get().Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * n);
  engine::World::Get().Reset();
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
