// Files the game did not write, or wrote long ago: deeply nested, huge,
// truncated, out-of-range numbers, objects no catalogue knows. The game
// starts or opens the room with its default, keeps the bad file aside as
// "<name>.corrupt" and loses no save.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "HomeRoomFixture.h"
#include "app/storage/StorageManager.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kHome = kHomeRoom;
constexpr const char* kTabs = "SystemTabs.json";
constexpr const char* kGhost = "00000000000000000000000000000bad";

// `levels` nested arrays around a zero: 2 bytes a level.
std::string Nested(int levels) { return std::string(levels, '[') + "0" + std::string(levels, ']'); }

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteText(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string ForceResetKey() { return "ForceReset" + engine::Application::version(); }

class HostileFileTest : public HomeRoomTest {
 protected:
  static std::string Ext(const std::string& name) { return Game::StorageManager::ExternalLocation() + name; }
  // The app closed and started again on the same data folder.
  void Restart() {
    engine::World::Get().Reset();
    engine::Paths::SetDataDir(dataDir);
    engine::PlayerPrefs::Reload();
    BootToTownMap();
  }
};

// --- files read when a room opens ------------------------------------------------------

struct RoomFileCase {
  const char* name;
  const char* file;  // under the writable storage
  std::function<std::string()> text;
  bool roomItemsKept;  // the packaged room still comes back (the file is not the room's)
};

class BrokenRoomFile : public HostileFileTest, public ::testing::WithParamInterface<RoomFileCase> {};

TEST_P(BrokenRoomFile, TheRoomOpensWithTheDefaultAndTheFileIsKeptAside) {
  const RoomFileCase& c = GetParam();
  const std::string text = c.text();
  ASSERT_TRUE(Game::StorageManager::Write(c.file, text));
  engine::PlayerPrefs::SetInt(ForceResetKey(), 1);  // not the first start of this version
  BootToTownMap();
  OpenHome();
  EXPECT_EQ(Named("Apple") != nullptr, c.roomItemsKept);
  EXPECT_TRUE(ReadText(Ext(c.file) + ".corrupt") == text);
  LeaveToTown();
  // Leaving writes a sound file in its place; the broken one stays aside.
  const auto saved = Game::StorageManager::ReadJsonNow(c.file, nullptr);
  EXPECT_TRUE(saved.is_object()) << Game::StorageManager::ReadNow(c.file, "").substr(0, 200);
  EXPECT_TRUE(fs::exists(Ext(c.file) + ".corrupt"));
  OpenHome();  // and the next open is sound too
  EXPECT_EQ(Named("Apple") != nullptr, c.roomItemsKept);
}

const std::string kRoomFile = std::string(kHome) + ".json";

INSTANTIATE_TEST_SUITE_P(
    HostileFiles, BrokenRoomFile,
    ::testing::Values(
        RoomFileCase{"ItemsNested60000Deep", kRoomFile.c_str(),
                     [] { return R"({"items": [)" + Nested(60000) + "]}"; }, false},
        RoomFileCase{"UnknownKeyNested200000Deep", kRoomFile.c_str(),
                     [] { return R"({"items": [], "later": )" + Nested(200000) + "}"; }, false},
        RoomFileCase{"ItemNested5000Deep", kRoomFile.c_str(),
                     [] { return R"({"items": [{"guid": "x", "pos": )" + Nested(5000) + "}]}"; }, false},
        RoomFileCase{"OverSixteenMegabytes", kRoomFile.c_str(),
                     [] { return R"({"items": [], "pad": ")" + std::string(17u << 20, 'a') + "\"}"; }, false},
        RoomFileCase{"PaletteRecordNested60000Deep", "CharacterPalette.json",
                     [] { return R"({"abc": {"deep": )" + Nested(60000) + "}}"; }, true},
        RoomFileCase{"TabsUnknownKeyNested100000Deep", kTabs,
                     [] { return R"({"premade_rooms/ModernHome01": {}, "later": )" + Nested(100000) + "}"; }, true},
        RoomFileCase{"TabsNotAnObject", kTabs, [] { return std::string("[1, 2]"); }, true},
        RoomFileCase{"PaletteNotAnObject", "CharacterPalette.json", [] { return std::string(R"([{"x": 1}])"); },
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the preference file at start-up ---------------------------------------------------

struct PrefsCase {
  const char* name;
  std::function<std::string()> text;  // null: no file
  bool keptAside;
  int openCount;             // "GameOpenCount" once the town map shows
  bool tabsMovedByTheReset;  // "SystemTabs.json" went to the reset's backup
};

class StartWithPrefs : public HostileFileTest, public ::testing::WithParamInterface<PrefsCase> {};

TEST_P(StartWithPrefs, TheGameStartsAndNoSaveIsLost) {
  const PrefsCase& c = GetParam();
  const std::string tabs = R"({"premade_rooms/Clinic": {"characters": {}, "portals": {}}})";
  ASSERT_TRUE(Game::StorageManager::Write(kTabs, tabs));
  const std::string prefs = engine::PlayerPrefs::FilePath();
  std::string text;
  if (c.text) {
    text = c.text();
    WriteText(prefs, text);
  }
  engine::PlayerPrefs::Reload();
  BootToTownMap();
  EXPECT_EQ(fs::exists(prefs + ".corrupt"), c.keptAside);
  if (c.keptAside) {
    EXPECT_TRUE(ReadText(prefs + ".corrupt") == text);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GameOpenCount"), c.openCount);
  const std::string backup = Ext(std::string(Game::StorageManager::ResetBackupFolder) + kTabs);
  // Whatever a reset clears is kept, never deleted.
  EXPECT_EQ(ReadText(c.tabsMovedByTheReset ? backup : Ext(kTabs)), tabs);
  EXPECT_EQ(fs::exists(Ext(kTabs)), !c.tabsMovedByTheReset);

  // The next start is an ordinary one: nothing more is reset or set aside.
  fs::remove(prefs + ".corrupt");
  ASSERT_TRUE(Game::StorageManager::Write(kTabs, tabs));
  Restart();
  EXPECT_FALSE(fs::exists(prefs + ".corrupt"));
  EXPECT_EQ(ReadText(Ext(kTabs)), tabs);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GameOpenCount"), c.openCount == INT_MAX ? INT_MAX : c.openCount + 1);
}

std::string DoneReset(const std::string& ints) {
  return R"({"ints": {")" + ForceResetKey() + R"(": 1)" + (ints.empty() ? "" : ", " + ints) + "}}";
}

INSTANTIATE_TEST_SUITE_P(
    HostileFiles, StartWithPrefs,
    ::testing::Values(
        PrefsCase{"FirstStartOfThisVersion", nullptr, false, 1, true},
        PrefsCase{"Truncated", [] { return DoneReset(R"("GameOpenCount": 4)").substr(0, 30); }, true, 1, false},
        PrefsCase{"Nested100000Deep", [] { return R"({"ints": {}, "later": )" + Nested(100000) + "}"; }, true, 1,
                  false},
        PrefsCase{"OpenCountAtTheLargestInt", [] { return DoneReset(R"("GameOpenCount": 2147483647)"); }, false,
                  INT_MAX, false},
        PrefsCase{"OpenCountPastTheLargestInt", [] { return DoneReset(R"("GameOpenCount": 1e30)"); }, false,
                  INT_MAX, false},
        PrefsCase{"OpenCountPast64Bits", [] { return DoneReset(R"("GameOpenCount": 99999999999999999999999)"); },
                  false, INT_MAX, false},
        PrefsCase{"OpenCountBelowTheSmallestInt", [] { return DoneReset(R"("GameOpenCount": -5000000000)"); }, false,
                  INT_MIN + 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- objects the room cannot make ------------------------------------------------------

TEST_F(HostileFileTest, AnUnknownObjectAndAnUnknownKeyAreWrittenBackThroughLeavesAndRestarts) {
  const json ghost = {{"name", "Ghost"},
                      {"guid", kGhost},
                      {"pos", {1, -8.4, 7}},
                      {"fromALaterVersion", {{"wings", 2}, {"glow", {true, false}}, {"notes", std::string(100000, 'n')}}}};
  const json room = {{"items",
                      {{{"name", "Ball"}, {"guid", "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a03"}, {"pos", {0, -8.4, 7}}},
                       ghost,
                       {{"name", "Apple"}, {"guid", "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a01"}, {"pos", {2, -8.4, 7}}}}},
                    // A key of the room a later version writes.
                    {"weatherOfALaterVersion", {{"rain", true}, {"clouds", {1, 2, 3}}}}};
  ASSERT_TRUE(Game::StorageManager::Write(kRoomFile, room.dump()));
  BootToTownMap();
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    log.Clear();
    OpenHome();
    EXPECT_NE(Named("Ball"), nullptr);
    EXPECT_NE(Named("Apple"), nullptr);
    EXPECT_EQ(log.Count(std::string(kGhost) + " not found; its record is kept"), 1);
    for (const std::string& line : log.lines()) EXPECT_LT(line.size(), 1000u);  // excerpts, never whole records
    LeaveToTown();
    const json saved = Game::StorageManager::ReadJsonNow(kRoomFile, nullptr);
    ASSERT_EQ(saved["items"].size(), 3u);
    EXPECT_EQ(saved["items"][1], ghost);
    EXPECT_EQ(saved["items"][0]["name"], "Ball");
    EXPECT_EQ(saved["items"][2]["name"], "Apple");
    EXPECT_EQ(saved.value("weatherOfALaterVersion", json()), room["weatherOfALaterVersion"]);
    if (visit == 1) Restart();
  }
}

}  // namespace
