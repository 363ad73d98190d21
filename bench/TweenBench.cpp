// Tween manager cost per frame: many free tweens, and one long sequence.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// Each tween's getter and setter hold a raw pointer into values, so the vector gets its full size
// up front and the tweens are killed before it goes out of scope. Items are frames times n, so the
// reported rate is per tween: 1000 tweens over 600 frames count as 600000.
void BM_TweenUpdate(benchmark::State& state) {
  Log::SetConsole(false);
  const int n = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
        ->SetLoops(-1, LoopType::Yoyo)
        ->SetEase(Ease::InOutSine);
  }
  for (auto _ : state) {
    Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  Tweens::KillAll();
  Tweens::Update(0, 0);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenUpdate)->Arg(100)->Arg(1000);

// The n tweens of 0.1 s run one after another, so with n = 100 one pass lasts 10 s, or 600 frames.
// An item here is a whole frame, not a tween.
void BM_SequenceUpdate(benchmark::State& state) {
  Log::SetConsole(false);
  const int n = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<size_t>(n), 0.0f);
  auto seq = Tweens::Sequence();
  for (int i = 0; i < n; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    seq->Append(Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.1f));
    seq->AppendCallback([] {});
  }
  seq->SetLoops(-1, LoopType::Yoyo);
  for (auto _ : state) {
    Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  Tweens::KillAll();
  Tweens::Update(0, 0);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SequenceUpdate)->Arg(100);

}  // namespace
