/*
 * Runs the test binary on one headless engine and gives each EngineTest a reset world and a data
 * directory of its own. main initialises the engine on a temporary directory before gtest runs
 * anything. SetUp then points Paths at a fresh directory for that test, and TearDown resets the
 * world before deleting it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "EngineTestFixture.h"
#include "engine/app/Engine.h"
#include "engine/platform/Paths.h"

namespace testing_support {
void StepFrames(int n) {
  for (int i = 0; i < n; ++i) engine::World::Get().Step(1.0f / 60.0f);
}
std::string MakeTempDir(const std::string& tag) {
  static std::mt19937 rng(std::random_device{}());
  // The random suffix keeps directories with the same tag apart, within one run and between test
  // processes running side by side.
  auto base = std::filesystem::temp_directory_path() / ("pelk-test-" + tag + "-" + std::to_string(rng()));
  std::filesystem::create_directories(base);
  return base.string();
}
}  // namespace testing_support

void EngineTest::SetUp() {
  engine::World::Get().Reset();
  dataDir = testing_support::MakeTempDir("data");
  engine::Paths::SetDataDir(dataDir);
}

void EngineTest::TearDown() {
  engine::World::Get().Reset();
  // With an error_code, remove_all reports a failed delete there instead of throwing out of the
  // teardown.
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::EngineOptions opt;
  opt.headless = true;
  opt.dataDir = testing_support::MakeTempDir("init");
  engine::Engine::Init(opt);
  int rc = RUN_ALL_TESTS();
  engine::Engine::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(opt.dataDir, ec);
  return rc;
}
