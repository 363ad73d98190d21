// The file store: roots, fallbacks, deletes and erases, new file names,
// crash-safe writes, bad files set aside, and names that try to leave the roots.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "EngineTestFixture.h"
#include "foundation/storage/ReadOperation.h"
#include "foundation/storage/StorageManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/routine/Routine.h"

namespace fs = std::filesystem;
using Game::ReadOperation;
using Game::StorageManager;

namespace {

void Put(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string Get(const std::string& path) { return engine::FileUtil::ReadFile(path).value_or("<missing>"); }

// Something to run reads on.
class ReadOperationHost : public engine::Component {
  ENGINE_COMPONENT(ReadOperationHost)
};

// A private data folder (from the fixture) and a private content folder, so
// packaged files and resources can be laid out per test.
class Storage : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    contentDir = testing_support::MakeTempDir("content");
    engine::Paths::SetContentDir(contentDir);
    engine::PlayerPrefs::Reload();
  }
  void TearDown() override {
    engine::Paths::SetContentDir("");
    std::error_code ec;
    fs::remove_all(contentDir, ec);
    EngineTest::TearDown();
  }
  std::string Ext(const std::string& f) const { return StorageManager::ExternalLocation() + f; }
  std::string Packaged(const std::string& f) const { return StorageManager::InternalLocation() + f; }
  std::string Resource(const std::string& f) const { return contentDir + "/resources/Storage/" + f; }
  std::string contentDir;
};

TEST_F(Storage, RootsLieUnderTheDataAndContentFolders) {
  EXPECT_EQ(StorageManager::ExternalLocation(), engine::Paths::persistentDataPath() + "/Storage/");
  EXPECT_EQ(StorageManager::InternalLocation(), contentDir + "/packaged/Storage/");
  EXPECT_STREQ(StorageManager::ResourcesLocation, "Storage/");
}

TEST_F(Storage, ReadNowPrefersTheWritableFileThenThePackagedResource) {
  EXPECT_EQ(StorageManager::ReadNow("premade_rooms/Clinic.json", "{}"), "{}");
  // The resource is found by the name without its extension.
  Put(Resource("premade_rooms/Clinic.json"), R"({"items":[1]})");
  EXPECT_EQ(StorageManager::ReadNow("premade_rooms/Clinic.json", "{}"), R"({"items":[1]})");
  ASSERT_TRUE(StorageManager::Write("premade_rooms/Clinic.json", R"({"items":[2]})"));
  EXPECT_EQ(StorageManager::ReadNow("premade_rooms/Clinic.json", "{}"), R"({"items":[2]})");
  // ReadNow never looks in the packaged folder itself; the routine read does.
  Put(Packaged("Only.json"), "packaged");
  EXPECT_EQ(StorageManager::ReadNow("Only.json", "default"), "default");
  EXPECT_FALSE(StorageManager::TryReadNow("Missing.json").has_value());
}

TEST_F(Storage, WriteCreatesFoldersAndReplacesAtomically) {
  EXPECT_FALSE(fs::exists(Ext("custom_rooms")));
  ASSERT_TRUE(StorageManager::Write("custom_rooms/Kitchen.json", "first"));
  EXPECT_TRUE(fs::is_directory(Ext("custom_rooms")));
  ASSERT_TRUE(StorageManager::Write("custom_rooms/Kitchen.json", "second"));
  EXPECT_EQ(Get(Ext("custom_rooms/Kitchen.json")), "second");
  EXPECT_FALSE(fs::exists(Ext("custom_rooms/Kitchen.json.tmp")));

  const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0, 1, 2};
  ASSERT_TRUE(StorageManager::Write("shots/a_SavedScreen.png", png));
  EXPECT_EQ(StorageManager::ReadBytesNow("shots/a_SavedScreen.png"), png);
  EXPECT_FALSE(StorageManager::ReadBytesNow("shots/none.png").has_value());
}

TEST_F(Storage, AWriteThatCannotFinishLeavesTheOldSaveInPlace) {
  ASSERT_TRUE(StorageManager::Write("CharacterPalette.json", R"({"ok":true})"));
  // The temporary file goes next to the target; when it cannot be made the
  // target is never touched.
  fs::create_directories(Ext("CharacterPalette.json.tmp"));
  engine::LogCapture log;
  EXPECT_FALSE(StorageManager::Write("CharacterPalette.json", R"({"ok":false})"));
  EXPECT_TRUE(log.Contains("Cannot write"));
  EXPECT_EQ(Get(Ext("CharacterPalette.json")), R"({"ok":true})");
}

TEST_F(Storage, IsFileExistLooksAtThePathThenBothRoots) {
  Put(Packaged("p.json"), "p");
  ASSERT_TRUE(StorageManager::Write("w.json", "w"));
  EXPECT_TRUE(StorageManager::IsFileExist("p.json"));
  EXPECT_TRUE(StorageManager::IsFileExist("w.json"));
  EXPECT_TRUE(StorageManager::IsFileExist(Ext("w.json")));
  EXPECT_FALSE(StorageManager::IsFileExist("none.json"));
  EXPECT_FALSE(StorageManager::IsFileExist(Ext("")));  // a folder is not a file

  EXPECT_EQ(StorageManager::GetFullPath("w.json"), Ext("w.json"));
  EXPECT_EQ(StorageManager::GetFullPath("p.json"), Packaged("p.json"));
  engine::LogCapture log;
  EXPECT_FALSE(StorageManager::GetFullPath("none.json").has_value());
  EXPECT_TRUE(log.Contains(Packaged("none.json") + " Doesn't exist"));
}

TEST_F(Storage, DeleteTakesAbsoluteOrRelativePaths) {
  ASSERT_TRUE(StorageManager::Write("premade_rooms/A.json", "a"));
  ASSERT_TRUE(StorageManager::Write("premade_rooms/B.json", "b"));
  EXPECT_TRUE(StorageManager::Delete(Ext("premade_rooms/A.json")));
  EXPECT_FALSE(fs::exists(Ext("premade_rooms/A.json")));
  EXPECT_TRUE(StorageManager::Delete("premade_rooms/B.json"));
  EXPECT_FALSE(fs::exists(Ext("premade_rooms/B.json")));
  EXPECT_FALSE(StorageManager::Delete("premade_rooms/B.json"));
  EXPECT_FALSE(StorageManager::Delete(Ext("premade_rooms/A.json")));
}

TEST_F(Storage, EraseEverythingKeepsOrClearsSubFolders) {
  for (const char* f : {"SystemTabs.json", "LevelSelectionScene.json", "premade_rooms/Clinic.json",
                        "custom_rooms/deep/Room.json"})
    ASSERT_TRUE(StorageManager::Write(f, "{}"));
  StorageManager::EraseEverything();
  EXPECT_FALSE(fs::exists(Ext("SystemTabs.json")));
  EXPECT_FALSE(fs::exists(Ext("LevelSelectionScene.json")));
  EXPECT_TRUE(fs::exists(Ext("premade_rooms/Clinic.json")));
  EXPECT_TRUE(fs::exists(Ext("custom_rooms/deep/Room.json")));

  StorageManager::EraseEverything(Ext("custom_rooms"));
  EXPECT_FALSE(fs::exists(Ext("custom_rooms/deep/Room.json")));
  EXPECT_TRUE(fs::is_directory(Ext("custom_rooms/deep")));
  StorageManager::EraseEverything("premade_rooms");
  EXPECT_FALSE(fs::exists(Ext("premade_rooms/Clinic.json")));
  EXPECT_TRUE(fs::is_directory(Ext("premade_rooms")));
  StorageManager::EraseEverything(Ext("not_there"));  // nothing to do
}

TEST_F(Storage, StorageIsEmptyWithFewerThanTwoRootFiles) {
  EXPECT_TRUE(StorageManager::IsStorageEmpty());  // no root yet
  ASSERT_TRUE(StorageManager::Write("premade_rooms/Clinic.json", "{}"));
  ASSERT_TRUE(StorageManager::Write("one.json", "{}"));
  EXPECT_TRUE(StorageManager::IsStorageEmpty());
  ASSERT_TRUE(StorageManager::Write("two.json", "{}"));
  EXPECT_FALSE(StorageManager::IsStorageEmpty());
}

TEST_F(Storage, NewFileNamesCountUpAndSkipNamesThatExistInAnyRoot) {
  EXPECT_EQ(StorageManager::GetNewFileName("CustomCharacters/SLOT_", ""), "CustomCharacters/SLOT_1");
  ASSERT_TRUE(StorageManager::Write("CustomCharacters/SLOT_3", "{}"));
  Put(Packaged("CustomCharacters/SLOT_2"), "{}");
  EXPECT_EQ(StorageManager::GetNewFileName("CustomCharacters/SLOT_", ""), "CustomCharacters/SLOT_4");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("lastGeneratedIndex"), 4);
  // Saved at once: a crash right after cannot hand out the same number again.
  EXPECT_FALSE(engine::PlayerPrefs::IsDirty());
  EXPECT_EQ(StorageManager::GetNewFileName("shot_", ".png"), "shot_5.png");
}

TEST_F(Storage, TouchPathAndInitMakeFolders) {
  StorageManager::TouchPath("BodyWear/inner/file");
  EXPECT_TRUE(fs::is_directory(Ext("BodyWear/inner")));
  const std::string other = dataDir + "/elsewhere";
  StorageManager::Init(other);
  EXPECT_EQ(StorageManager::ExternalLocation(), other + "/");
  EXPECT_TRUE(fs::is_directory(other));
  ASSERT_TRUE(StorageManager::Write("x.json", "1"));
  EXPECT_EQ(Get(other + "/x.json"), "1");
  StorageManager::Init("");
  EXPECT_EQ(StorageManager::ExternalLocation(), engine::Paths::persistentDataPath() + "/Storage/");
}

TEST_F(Storage, ReadOperationCompletesInTheFrameItStartsAndFallsBackToPackagedFiles) {
  Put(Packaged("premade_rooms/Clinic.json"), R"({"items":["packaged"]})");
  int calls = 0;
  std::string seen;
  auto op = StorageManager::Read("premade_rooms/Clinic.json", R"({"items":[]})")->OnComplete([&](const std::string& d) {
    ++calls;
    seen = d;
  });
  EXPECT_FALSE(op->isComplete());
  op->Start(nullptr);
  EXPECT_TRUE(op->isComplete());
  EXPECT_EQ(seen, R"({"items":["packaged"]})");

  auto missing = StorageManager::Read("premade_rooms/Nowhere.json", R"({"items":[]})");
  missing->Start(nullptr);
  EXPECT_TRUE(missing->isComplete());
  EXPECT_EQ(missing->data, R"({"items":[]})");

  // Completing again (a second run, a late callback) runs nothing twice.
  op->Start(nullptr);
  testing_support::StepFrames(2);
  EXPECT_EQ(calls, 1);
  int late = 0;
  op->OnComplete([&](const std::string&) { ++late; });
  EXPECT_EQ(late, 1);
}

TEST_F(Storage, ReadOperationFetchesFromAPackagedUriOverFrames) {
  const std::string packaged = contentDir + "/archive";
  Put(packaged + "/Storage/building.json", R"({"b":1})");
  StorageManager::SetPackagedLocation("file://" + packaged + "/Storage/");
  auto op = StorageManager::Read("building.json", "{}");
  auto* host = engine::SceneObject::Create("Host")->AddComponent<ReadOperationHost>();
  op->Start(host);
  EXPECT_FALSE(op->isComplete());
  // The fetch runs on a worker; frames step as fast as they can, so wait by the clock.
  auto stepUntilDone = [](const auto& o) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!o->isComplete() && std::chrono::steady_clock::now() < until) testing_support::StepFrames(1);
  };
  stepUntilDone(op);
  ASSERT_TRUE(op->isComplete());
  EXPECT_EQ(op->data, R"({"b":1})");

  auto gone = StorageManager::Read("none.json", "{}");
  gone->Start(host);
  stepUntilDone(gone);
  ASSERT_TRUE(gone->isComplete());
  EXPECT_EQ(gone->data, "{}");
}

// A save that is not JSON: logged, set aside as "<name>.corrupt" (the newest
// one kept), and the caller gets its default; the next save starts clean.
TEST_F(Storage, AFileThatIsNotJsonIsSetAsideAndTheDefaultUsed) {
  const nlohmann::json empty = {{"items", nlohmann::json::array()}};
  Put(Ext("premade_rooms/Clinic.json"), R"({"items":[{"guid":)");
  engine::LogCapture log;
  EXPECT_EQ(StorageManager::ReadJsonNow("premade_rooms/Clinic.json", empty), empty);
  EXPECT_TRUE(log.Contains("premade_rooms/Clinic.json is not valid JSON"));
  EXPECT_FALSE(fs::exists(Ext("premade_rooms/Clinic.json")));
  EXPECT_EQ(Get(Ext("premade_rooms/Clinic.json.corrupt")), R"({"items":[{"guid":)");

  // Through the routine read the same way; the newer bad file replaces the older.
  Put(Ext("premade_rooms/Clinic.json"), "not json at all");
  auto op = StorageManager::Read("premade_rooms/Clinic.json", R"({"items":[]})");
  op->Start(nullptr);
  EXPECT_EQ(op->Json(empty), empty);
  EXPECT_EQ(Get(Ext("premade_rooms/Clinic.json.corrupt")), "not json at all");

  // An empty file left behind counts as bad too; a missing one is just missing.
  Put(Ext("SystemTabs.json"), "");
  EXPECT_EQ(StorageManager::ReadJsonNow("SystemTabs.json", nlohmann::json::object()), nlohmann::json::object());
  EXPECT_TRUE(fs::exists(Ext("SystemTabs.json.corrupt")));
  log.Clear();
  EXPECT_EQ(StorageManager::ReadJsonNow("Missing.json", empty), empty);
  EXPECT_TRUE(log.lines().empty());

  ASSERT_TRUE(StorageManager::Write("premade_rooms/Clinic.json", R"({"items":[]})"));
  EXPECT_EQ(StorageManager::ReadJsonNow("premade_rooms/Clinic.json", nullptr), empty);
}

TEST_F(Storage, ABadPackagedResourceIsLoggedAndLeftAlone) {
  Put(Resource("premade_rooms/Clinic.json"), "{oops");
  engine::LogCapture log;
  EXPECT_EQ(StorageManager::ReadJsonNow("premade_rooms/Clinic.json", nlohmann::json::object()),
            nlohmann::json::object());
  EXPECT_TRUE(log.Contains("is not valid JSON"));
  EXPECT_TRUE(fs::exists(Resource("premade_rooms/Clinic.json")));
}

// Names from saves and configurations ("sceneId", a record's "guid" or
// "path", "spriteGuid", "entityPath") that would leave the roots.
TEST_F(Storage, UnsafeNamesAreLoggedAndTreatedAsMissing) {
  // Bait outside the storage that no call may read, write or delete.
  const std::string outside = dataDir + "/outside.json";
  Put(outside, "secret");
  ASSERT_TRUE(StorageManager::Write("premade_rooms/Clinic.json", "{}"));
  const std::string rel = "../outside.json";
  const std::string names[] = {
      rel,                                     // climbs out of the writable root
      "premade_rooms/../../outside.json",      // climbs out from a slot folder
      outside,                                 // absolute
      "premade_rooms\\Clinic.json",            // backslash
      std::string("premade_rooms/Clinic.json\0.png", 30),  // NUL
      "..",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    EXPECT_FALSE(StorageManager::Write(name, "overwritten"));
    EXPECT_EQ(StorageManager::ReadNow(name, "default"), "default");
    EXPECT_FALSE(StorageManager::ReadBytesNow(name).has_value());
    EXPECT_FALSE(StorageManager::IsFileExist(name));
    EXPECT_FALSE(StorageManager::Delete(name));
    EXPECT_FALSE(StorageManager::GetFullPath(name).has_value());
    EXPECT_EQ(StorageManager::ReadJsonNow(name, nlohmann::json::object()), nlohmann::json::object());
    auto op = StorageManager::Read(name, "default");
    op->Start(nullptr);
    EXPECT_TRUE(op->isComplete());
    EXPECT_EQ(op->data, "default");
    EXPECT_GE(log.Count("StorageManager: refusing"), 8);
  }
  EXPECT_EQ(Get(outside), "secret");
  EXPECT_EQ(Get(Ext("premade_rooms/Clinic.json")), "{}");

  // Absolute paths the store itself hands out keep working inside the root;
  // erasing or listing elsewhere does nothing.
  StorageManager::EraseEverything(dataDir);
  EXPECT_EQ(Get(outside), "secret");
  EXPECT_TRUE(StorageManager::ListFiles(dataDir).empty());
  EXPECT_EQ(StorageManager::ListFiles(Ext("premade_rooms")).size(), 1u);
  EXPECT_EQ(StorageManager::ListFiles("premade_rooms").size(), 1u);
  EXPECT_TRUE(StorageManager::Delete(Ext("premade_rooms/Clinic.json")));
}

TEST_F(Storage, SafeNamesAreThePlainRelativeOnes) {
  struct Case {
    std::string name;
    bool safe;
  };
  const Case cases[] = {
      {"CharacterPalette.json", true},
      {"premade_rooms/Clinic.json", true},
      {"CharacterBehaviour/3f2a9c1e-0d4b-4c2e-9a51-7be2f0c4d8a1", true},
      {"ObjectCreator/Shirt/Shirt_0", true},
      {"", false},
      {"/abs/file", false},
      {"a/../b", false},
      {"..hidden", false},
      {"a\\b", false},
      {std::string("a\0b", 3), false},
  };
  for (const Case& c : cases) EXPECT_EQ(StorageManager::IsSafeName(c.name), c.safe) << c.name;
}

}  // namespace
