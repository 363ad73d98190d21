// One headless 1280x720 frame of many SVG sprites (turned, sorted, culled by
// one camera): the cost the headless driver pays per frame for drawing.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRaster.h"
#include "engine/scene/Asset.h"

namespace {

using namespace engine;

void BM_RenderSprites(benchmark::State& state) {
  Log::SetConsole(false);
  World::Get().Reset();
  RegisterRenderModule();
  Display::Open(true, 1280, 720, "bench");
  auto* camObj = SceneObject::Create("Camera");
  camObj->transform()->SetPosition({0, 0, -10});
  camObj->AddComponent<Camera>()->SetOrthographicSize(5);
  auto sprite = Assets::Load<Sprite>("sprites/demo/ball.svg");
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-12, 12), y(-6, 6), turn(0, 360), scale(0.3f, 1.2f);
  std::uniform_int_distribution<int> order(-5, 5);
  for (int i = 0; i < state.range(0); ++i) {
    auto* o = SceneObject::Create("s");
    o->transform()->SetPosition({x(rng), y(rng), 0});
    o->transform()->SetLocalEulerAngles({0, 0, turn(rng)});
    const float s = scale(rng);
    o->transform()->SetLocalScale({s, s, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingOrder(order(rng));
  }
  for (auto _ : state) RenderModule::RenderCameras();
  World::Get().Reset();
  Display::Close();
}
BENCHMARK(BM_RenderSprites)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// Cached text lookups: what a label pays per frame when its text is unchanged.
void BM_TextRasterCached(benchmark::State& state) {
  Log::SetConsole(false);
  TextRaster::Render("Doctor's office", 32, Color::white());
  for (auto _ : state) benchmark::DoNotOptimize(TextRaster::Render("Doctor's office", 32, Color::white()));
}
BENCHMARK(BM_TextRasterCached);

}  // namespace
