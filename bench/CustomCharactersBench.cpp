// Loading the character store of a room whose creator folders hold many
// custom characters: the files are listed and each one added to the
// creator's category once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchGame.h"
#include "foundation/storage/StorageManager.h"
#include "characters/palette/CharacterDatabase.h"
#include "engine/routine/Routine.h"

namespace {

engine::Routine LoadThenMark(Game::CharacterDatabase* db, bool* done) {
  co_await db->Load();
  *done = true;
}

// Arg: how many custom character files the folder holds.
void BM_CharacterStoreLoadWithCustomCharacters(benchmark::State& state) {
  bench::EnsureGame(640, 360, "pelk-custom-characters-bench");
  const std::string folder = Game::StorageManager::ExternalLocation() + "CustomCharacters/";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder);
  for (int64_t i = 0; i < state.range(0); ++i) std::ofstream(folder + "SLOT_" + std::to_string(i)) << "{}";
  for (auto _ : state) {
    Game::CharacterDatabase db;
    bool done = false;
    engine::Routines::Start(LoadThenMark(&db, &done));
    bench::RunUntil([&done] { return done; }, 60 * 60);
    if (!done) state.SkipWithError("the store did not load");
    benchmark::DoNotOptimize(db.allCustomCharacters.size());
  }
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_CharacterStoreLoadWithCustomCharacters)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
