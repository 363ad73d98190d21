#pragma once
// A fresh world with a private data folder and a private content folder that
// a test fills with bundles, prefabs and packaged files.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "EngineTestFixture.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Asset.h"

class ContentTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    contentDir = testing_support::MakeTempDir("content");
    engine::Paths::SetContentDir(contentDir);
    engine::Assets::ClearCache();
    engine::PlayerPrefs::Reload();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Assets::ClearCache();
    engine::Paths::SetContentDir("");
    std::error_code ec;
    std::filesystem::remove_all(contentDir, ec);
  }
  // Writes content/<key>.
  void PutContent(const std::string& key, const std::string& text) const {
    const std::filesystem::path p = std::filesystem::path(contentDir) / key;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  void PutContent(const std::string& key, const nlohmann::json& j) const { PutContent(key, j.dump(2)); }

  std::string contentDir;
};
