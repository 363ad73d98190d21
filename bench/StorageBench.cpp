// Saving and loading a big room through the file store: one atomic write, and
// one read plus parse, of a room with 1,000 saved objects.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/storage/StorageManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace {

// The shape the room writes: one entity record per saved object.
std::string RoomText(int items) {
  nlohmann::json room;
  room["items"] = nlohmann::json::array();
  for (int i = 0; i < items; ++i) {
    const float x = static_cast<float>(i % 40) * 0.75f, y = static_cast<float>(i / 40) * 0.5f;
    room["items"].push_back({{"name", "Apple_" + std::to_string(i)},
                             {"guid", "3f2a9c1e0d4b4c2e9a517be2f0c4" + std::to_string(1000 + i)},
                             {"path", "Assets/_Project/Prefabs/Food/Apple.prefab"},
                             {"pos", {x, y, -0.05f * static_cast<float>(i % 7)}},
                             {"localPos", {x, y, 0.0f}},
                             {"rot", {0.0f, 0.0f, 0.0f, 1.0f}},
                             {"state", std::to_string(i % 2)}});
  }
  room["cameraLocalPos"] = {0.0f, 8.0f, -10.0f};
  return room.dump();
}

// A private data folder for the run, removed at the end: on the temp disk, or
// (memory = true) in /dev/shm, which shows the cost apart from the device's
// flushes.
struct BenchStorage {
  explicit BenchStorage(bool memory = false) {
    std::mt19937 rng(std::random_device{}());
    std::error_code ec;
    const std::filesystem::path base =
        memory && std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    dir = (base / ("pelk-bench-storage-" + std::to_string(rng()))).string();
    engine::Paths::SetDataDir(dir);
    engine::Log::SetConsole(false);
  }
  ~BenchStorage() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

// Arg 0: the temp disk (each write is flushed to the device before it is
// renamed into place); arg 1: a memory-backed folder.
void BM_StorageWriteRoom1000(benchmark::State& state) {
  BenchStorage storage(state.range(0) == 1);
  const std::string text = RoomText(1000);
  for (auto _ : state) {
    if (!Game::StorageManager::Write("premade_rooms/Clinic.json", text)) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_StorageWriteRoom1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StorageReadParseRoom1000(benchmark::State& state) {
  BenchStorage storage;
  const std::string text = RoomText(1000);
  Game::StorageManager::Write("premade_rooms/Clinic.json", text);
  const nlohmann::json fallback = {{"items", nlohmann::json::array()}};
  for (auto _ : state) {
    nlohmann::json room = Game::StorageManager::ReadJsonNow("premade_rooms/Clinic.json", fallback);
    if (room["items"].size() != 1000) state.SkipWithError("room did not read back");
    benchmark::DoNotOptimize(room);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_StorageReadParseRoom1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
