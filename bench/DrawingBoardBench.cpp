// Finger strokes across the play room's drawing board: each move is a row of
// brush stamps drawn into the board's paint layer on the CPU. Reports stamps
// per millisecond.
#include <benchmark/benchmark.h>

#include "RoomBenchSupport.h"
#include "foundation/GameManager.h"
#include "props/IODrawingBoard.h"

namespace {

using namespace bench_support;

void BM_DrawingBoardStrokes(benchmark::State& state) {
  EnsureGame();
  engine::World::Get().Reset();
  engine::SceneManager::LoadScene("SplashScene", engine::LoadSceneMode::Single);
  RunUntil([] { return SceneReady("LevelSelectionScene"); }, 60 * 60);
  Game::GameManager::LoadScene("ModernHome02", {{"sceneId", "premade_rooms/ModernHome02"},
                                                {"slotID", "premade_rooms/"},
                                                {"playMode", true},
                                                {"nextSceneType", "GAME_SCENE"}});
  RunUntil([] { return SceneReady("ModernHome02") && Room() && !Room()->IsRoomLoading(); }, 60 * 60);
  Game::IODrawingBoard* board = nullptr;
  if (Core::InteractiveSystem* room = Room())
    for (auto* b : room->GetComponentsInChildren<Game::IODrawingBoard>(true)) board = b;
  if (!board) {
    state.SkipWithError("the play room has no drawing board");
    return;
  }
  board->SetBrushSize(static_cast<float>(state.range(0)) / 1000.0f);
  const engine::Vector3 c = board->transform()->position();
  int64_t stamps = 0;
  bool right = true;
  for (auto _ : state) {
    // One long move back and forth across the board (the finger's limit).
    const float from = right ? c.x - 1.5f : c.x + 1.5f;
    const float to = right ? c.x + 1.5f : c.x - 1.5f;
    stamps += board->Stroke({from, c.y}, {to, c.y + 0.3f}, Game::IODrawingBoard::kMaxFingerStamps);
    right = !right;
  }
  state.counters["stamps_per_ms"] =
      benchmark::Counter(static_cast<double>(stamps) / 1000.0, benchmark::Counter::kIsRate);
}
// Brush sizes in thousandths of the board's width: fine pen, chalk, towel.
BENCHMARK(BM_DrawingBoardStrokes)->Arg(25)->Arg(50)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace
