#pragma once
// A fresh headless world for every test, with a private data folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"

namespace testing_support {
// Runs n frames of 1/60 s.
void StepFrames(int n);
// A new empty folder under the system temp dir.
std::string MakeTempDir(const std::string& tag);
}  // namespace testing_support

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string dataDir;
};
