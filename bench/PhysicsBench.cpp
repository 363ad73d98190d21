// Point hit tests among 2,000 box colliders spread over a 100 x 100 area: the
// cost of one touch hit test (the time per iteration is per query).
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"

namespace {

using namespace engine;

constexpr int kColliders = 2000;
constexpr float kArea = 100.0f;

struct Field {
  std::vector<BoxCollider2D*> boxes;
  std::vector<Vector2> probes;

  Field() {
    Log::SetConsole(false);
    World::Get().Reset();
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> pos(0.0f, kArea), size(0.5f, 2.0f), z(-10.0f, 10.0f), turn(0.0f, 360.0f);
    for (int i = 0; i < kColliders; ++i) {
      SceneObject* o = SceneObject::Create("box");
      o->transform()->SetPosition({pos(rng), pos(rng), z(rng)});
      o->transform()->SetLocalEulerAngles({0, 0, turn(rng)});
      auto* b = o->AddComponent<BoxCollider2D>();
      b->SetSize({size(rng), size(rng)});
      boxes.push_back(b);
    }
    for (int i = 0; i < 1024; ++i) probes.push_back({pos(rng), pos(rng)});
    Physics2D::SyncTransforms();
  }
  ~Field() { World::Get().Reset(); }
};

void BM_OverlapPoint2000(benchmark::State& state) {
  Field f;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Physics2D::OverlapPoint(f.probes[i++ & 1023]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapPoint2000);

// The touch path: a zero-length ray returning every hit, into a fixed buffer.
void BM_ZeroLengthRaycast2000(benchmark::State& state) {
  Field f;
  std::array<RaycastHit2D, 16> hits{};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Physics2D::RaycastNonAlloc(f.probes[i++ & 1023], {0, 0}, hits, 0.0f));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ZeroLengthRaycast2000);

// One collider is dragged between queries, so each query refreshes it first.
void BM_OverlapPointWhileOneMoves2000(benchmark::State& state) {
  Field f;
  Transform* dragged = f.boxes.front()->transform();
  size_t i = 0;
  for (auto _ : state) {
    const Vector2 p = f.probes[i++ & 1023];
    dragged->SetPosition({p.x, p.y, 0});
    benchmark::DoNotOptimize(Physics2D::OverlapPoint(p));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapPointWhileOneMoves2000);

void BM_Raycast2000(benchmark::State& state) {
  Field f;
  size_t i = 0;
  for (auto _ : state) {
    const Vector2 p = f.probes[i++ & 1023];
    benchmark::DoNotOptimize(Physics2D::Raycast({0, p.y}, {1, 0}, kArea));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Raycast2000);

}  // namespace
