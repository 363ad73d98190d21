// Files the game did not write, or wrote long ago: deeply nested, huge,
// truncated, out-of-range numbers, objects no catalogue knows. The game
// starts or opens the room with its default, keeps the bad file aside as
// "<name>.corrupt" and loses no save.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "HomeRoomFixture.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/storage/StorageManager.h"
#include "characters/palette/ISystemTab.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "objects/IOPhoto.h"
#include "characters/wearables/wear/StoredPartSprite.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kHome = kHomeRoom;
constexpr const char* kTabs = "SystemTabs.json";
constexpr const char* kGhost = "00000000000000000000000000000bad";

// `levels` nested arrays around a zero: 2 bytes a level.
std::string Nested(int levels) { return std::string(levels, '[') + "0" + std::string(levels, ']'); }

// Bytes are read in binary, so comparisons are exact. A missing file gives an empty string, so
// comparing it with non-empty text fails without an exception.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An output stream makes no folders, so the parents are created first. A file already there is
// replaced.
void WriteText(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The integer preference that marks this version's start-up reset as done. Tests set it to 1 when
// the reset must not move their files to the backup folder.
std::string ForceResetKey() { return "ForceReset" + engine::Application::version(); }

class HostileFileTest : public HomeRoomTest {
 protected:
  // The name is appended without a separator, so ExternalLocation() has to end in one.
  static std::string Ext(const std::string& name) { return Game::StorageManager::ExternalLocation() + name; }
  // The app closed and started again on the same data folder.
  void Restart() {
    // The order matters: the data folder is set after the world is reset and before Reload, which
    // takes the preferences from that folder, and start-up comes last so that it sees what the
    // file holds and not what was in memory.
    engine::World::Get().Reset();
    engine::Paths::SetDataDir(dataDir);
    engine::PlayerPrefs::Reload();
    BootToTownMap();
  }
};

// --- files read when a room opens ------------------------------------------------------

struct RoomFileCase {
  // Becomes the end of the test's name, so it has to be unique in the suite and made of letters,
  // digits and underscores.
  const char* name;
  const char* file;  // under the writable storage
  // A function, so that the text, up to 17 MB here, is built when its case runs and not when the
  // suite is registered.
  std::function<std::string()> text;
  bool roomItemsKept;  // the packaged room still comes back (the file is not the room's)
};

class BrokenRoomFile : public HostileFileTest, public ::testing::WithParamInterface<RoomFileCase> {};

// The broken file is written before start-up, then the room is opened, left and opened again. The
// first open has to set the file aside, and leaving has to put a readable one under the old name.
TEST_P(BrokenRoomFile, TheRoomOpensWithTheDefaultAndTheFileIsKeptAside) {
  const RoomFileCase& c = GetParam();
  const std::string text = c.text();
  ASSERT_TRUE(Game::StorageManager::Write(c.file, text));
  // Without the mark, the start-up reset would move SystemTabs.json to its backup before the room
  // could read it.
  engine::PlayerPrefs::SetInt(ForceResetKey(), 1);  // not the first start of this version
  BootToTownMap();
  OpenHome();
  // The apple belongs to the packaged room. When the room's own file is the broken one, the room
  // opens without it; a broken palette or tabs file leaves it in place.
  EXPECT_EQ(Named("Apple") != nullptr, c.roomItemsKept);
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a failure, and they
  // can be megabytes long. The copy has to hold the broken file byte for byte.
  EXPECT_TRUE(ReadText(Ext(c.file) + ".corrupt") == text);
  LeaveToTown();
  // Leaving writes a sound file in its place; the broken one stays aside.
  const auto saved = Game::StorageManager::ReadJsonNow(c.file, nullptr);
  EXPECT_TRUE(saved.is_object()) << Game::StorageManager::ReadNow(c.file, "").substr(0, 200);
  EXPECT_TRUE(fs::exists(Ext(c.file) + ".corrupt"));
  OpenHome();  // and the next open is sound too
  EXPECT_EQ(Named("Apple") != nullptr, c.roomItemsKept);
}

// The cases below keep its c_str(), so it has to be defined before them in this file and must not
// change afterwards.
const std::string kRoomFile = std::string(kHome) + ".json";

// Four cases break the room's own file and four the palette or the tabs. ItemNested5000Deep is a
// file of only about 10 KB, so it is refused for its depth, while OverSixteenMegabytes is flat and
// refused for its size: 17 << 20 is 17,825,792 letters of padding.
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
  // Whether start-up moves the preference file to "<name>.corrupt"; the copy must then equal the
  // text written.
  bool keptAside;
  int openCount;             // "GameOpenCount" once the town map shows
  bool tabsMovedByTheReset;  // "SystemTabs.json" went to the reset's backup
};

class StartWithPrefs : public HostileFileTest, public ::testing::WithParamInterface<PrefsCase> {};

// The tabs file stands for the player's saves. The game is started twice on one data folder: the
// first start meets the case's preferences, the second has to be uneventful whatever the first one
// did.
TEST_P(StartWithPrefs, TheGameStartsAndNoSaveIsLost) {
  const PrefsCase& c = GetParam();
  // No room is opened in this test, so nothing has cause to rewrite the tabs and they can be
  // compared byte for byte.
  const std::string tabs = R"({"premade_rooms/Clinic": {"characters": {}, "portals": {}}})";
  ASSERT_TRUE(Game::StorageManager::Write(kTabs, tabs));
  const std::string prefs = engine::PlayerPrefs::FilePath();
  std::string text;
  // An empty std::function tests as false: no file is written, as on a first start.
  if (c.text) {
    text = c.text();
    WriteText(prefs, text);
  }
  // Takes the preferences from the file just written, in place of those already in memory.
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
  // Together with the check above, this shows the tabs are in one place: either moved to the
  // backup or left where they were.
  EXPECT_EQ(fs::exists(Ext(kTabs)), !c.tabsMovedByTheReset);

  // The next start is an ordinary one: nothing more is reset or set aside.
  fs::remove(prefs + ".corrupt");
  // The first start may have moved the tabs to the backup, so they are written again to give the
  // second start something to leave alone.
  ASSERT_TRUE(Game::StorageManager::Write(kTabs, tabs));
  Restart();
  EXPECT_FALSE(fs::exists(prefs + ".corrupt"));
  EXPECT_EQ(ReadText(Ext(kTabs)), tabs);
  // Each start adds one, and the count stops at the largest int instead of wrapping: 4 becomes 5,
  // INT_MAX stays INT_MAX.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GameOpenCount"), c.openCount == INT_MAX ? INT_MAX : c.openCount + 1);
}

// `ints` is raw JSON members without braces. Given "GameOpenCount": 4, the result is an "ints"
// object with the reset mark at 1 followed by that count; given an empty string, the mark stands
// alone without a trailing comma.
std::string DoneReset(const std::string& ints) {
  return R"({"ints": {")" + ForceResetKey() + R"(": 1)" + (ints.empty() ? "" : ", " + ints) + "}}";
}

// A missing file counts as a first start and resets, but an unreadable one does not: the tabs stay
// put and the count begins again at 1. The cut at 30 characters loses the closing braces, so that
// text cannot parse. Numbers outside int are clamped before the start adds one: 1e30 gives
// INT_MAX, and -5000000000 becomes INT_MIN and then INT_MIN + 1.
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
                  INT_MIN + 1, false},
        // Preferences that parse but lost the reset's mark: they name this
        // version as the one that ran before, so its reset has happened.
        PrefsCase{"ThisVersionRanBeforeButTheResetMarkIsLost",
                  [] {
                    // The file is sound, so its count of 3 carries on to 4; only the reset depends
                    // on the stored version.
                    return R"({"ints": {"GameOpenCount": 3}, "strings": {"currentLaunchVersion": ")" +
                           engine::Application::version() + R"("}})";
                  },
                  false, 4, false},
        PrefsCase{"AnEarlierVersionRanBefore",
                  [] { return std::string(R"({"ints": {"GameOpenCount": 3}, "strings": {"currentLaunchVersion": "0.0.1"}})"); },
                  false, 4, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- objects the room cannot make ------------------------------------------------------

TEST_F(HostileFileTest, AnUnknownObjectAndAnUnknownKeyAreWrittenBackThroughLeavesAndRestarts) {
  // The 100,000 letters of notes make the record far longer than the 1000 characters a log line
  // may have below, so logging it whole would fail the test.
  const json ghost = {{"name", "Ghost"},
                      {"guid", kGhost},
                      {"pos", {1, -8.4, 7}},
                      {"fromALaterVersion", {{"wings", 2}, {"glow", {true, false}}, {"notes", std::string(100000, 'n')}}}};
  // The unknown object stands between two known ones, so the checks below also show that it keeps
  // its place in the list.
  const json room = {{"items",
                      {{{"name", "Ball"}, {"guid", "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a03"}, {"pos", {0, -8.4, 7}}},
                       ghost,
                       {{"name", "Apple"}, {"guid", "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a01"}, {"pos", {2, -8.4, 7}}}}},
                    // A key of the room a later version writes.
                    {"weatherOfALaterVersion", {{"rain", true}, {"clouds", {1, 2, 3}}}}};
  ASSERT_TRUE(Game::StorageManager::Write(kRoomFile, room.dump()));
  BootToTownMap();
  // Visit 0 reads the file written above, visit 1 reads what the first leave saved, and visit 2
  // reads the save after a restart. A loss on any of these paths shows in the next comparison.
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    // The message is counted per visit, so lines from earlier visits have to go.
    log.Clear();
    OpenHome();
    EXPECT_NE(Named("Ball"), nullptr);
    EXPECT_NE(Named("Apple"), nullptr);
    EXPECT_EQ(log.Count(std::string(kGhost) + " not found; its record is kept"), 1);
    for (const std::string& line : log.lines()) EXPECT_LT(line.size(), 1000u);  // excerpts, never whole records
    LeaveToTown();
    const json saved = Game::StorageManager::ReadJsonNow(kRoomFile, nullptr);
    // An assertion, since the lines below index the three items.
    ASSERT_EQ(saved["items"].size(), 3u);
    // The unknown record must come back whole. The known objects are compared by name alone,
    // because the game writes their records anew.
    EXPECT_EQ(saved["items"][1], ghost);
    EXPECT_EQ(saved["items"][0]["name"], "Ball");
    EXPECT_EQ(saved["items"][2]["name"], "Apple");
    // value() with a null default turns a missing key into a failed comparison; operator[] on a
    // const json must not be given a key that is absent.
    EXPECT_EQ(saved.value("weatherOfALaterVersion", json()), room["weatherOfALaterVersion"]);
    if (visit == 1) Restart();
  }
}

// --- links planted in the data folder ----------------------------------------------

// Every file under a folder, by path relative to it, with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  // The error-code forms make a missing folder give an empty map instead of an exception. The
  // iterator does not descend into linked folders, so what a link points to is not counted as part
  // of this folder.
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_symlink() && it->is_regular_file())
      out[fs::relative(it->path(), dir).string()] = ReadText(it->path().string());
  return out;
}

struct LinkCase {
  // Used as the end of the test's name, under the same rules as in RoomFileCase.
  const char* name;
  const char* link;    // under the data folder
  const char* target;  // under the folder outside it ("": the folder itself)
  // What the child (or the game) does with the link in place.
  std::function<void(class PlantedLink&)> act;
};

// Adds a second temporary folder beside the data folder, filled with files of the kinds the game
// reads. Each case links into it. The actions are lambdas and not members, so the fixture's
// protected helpers are made public here.
class PlantedLink : public HostileFileTest, public ::testing::WithParamInterface<LinkCase> {
 public:
  // For the cases' actions.
  using HostileFileTest::BootToTownMap;
  using HostileFileTest::LeaveToTown;
  using HostileFileTest::Named;
  using HostileFileTest::OpenHome;
  using HostileFileTest::dataDir;
  // Opening reads the room's files and leaving saves them, so one visit exercises both directions
  // through a planted link.
  void VisitHome() {
    OpenHome();
    LeaveToTown();
  }
  // Path of the folder the links lead to, made in SetUp and removed in TearDown.
  std::string outside;

 protected:
  void SetUp() override {
    HostileFileTest::SetUp();
    outside = testing_support::MakeTempDir("outside");
    WriteText(outside + "/victim.txt", "not the game's");
    // The name is the telltale: the tests look for "Stolen" in the room and in the log to learn
    // whether this file was read.
    WriteText(outside + "/room.json", R"({"items": [{"name": "Stolen", "guid": "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a01"}]})");
    WriteText(outside + "/record", R"({"PrefabGuid": "5bb4e2d577f627cb006d7a9721b79e10"})");
    // A real picture, so a loader that returns nothing has refused the link and not failed to
    // decode the file.
    engine::Texture2D picture(8, 8);
    picture.Fill({10, 200, 10, 255});
    const std::vector<uint8_t> png = picture.EncodeToPNG();
    std::ofstream(outside + "/picture.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                     static_cast<std::streamsize>(png.size()));
    fs::create_directories(outside + "/folder");
    fs::copy_file(outside + "/picture.png", outside + "/folder/hat.png");
  }
  void TearDown() override {
    std::error_code ec;
    // The error code keeps a failed clean-up from throwing before the base fixture has had its
    // turn.
    fs::remove_all(outside, ec);
    HostileFileTest::TearDown();
  }
};

// The link is planted before the case starts the game. The checks that hold for all cases are made
// here after the action; those for one case sit in its own action.
TEST_P(PlantedLink, NothingOutsideTheDataFolderIsReadOrWritten) {
  const LinkCase& c = GetParam();
  const std::string link = dataDir + "/" + c.link;
  // Neither the storage folder nor its subfolders need exist yet, and create_symlink does not make
  // them.
  fs::create_directories(fs::path(link).parent_path());
  fs::create_symlink(std::string(c.target).empty() ? outside + "/folder" : outside + "/" + c.target, link);
  const auto before = Snapshot(outside);
  c.act(*this);
  // The maps hold paths and bytes, so a file changed, added or deleted outside fails here alike.
  EXPECT_EQ(Snapshot(outside), before) << "a file outside the data folder was written";
  EXPECT_FALSE(log.Contains("Stolen")) << "a file outside the data folder was read";
  // Every file the game wrote is a real one inside the data folder.
  for (const auto& [file, text] : Snapshot(dataDir))
    EXPECT_TRUE(engine::FileUtil::IsConfined(dataDir, dataDir + "/" + file)) << file;
}

const std::string kStorage = "Storage/";

// The ".tmp" links sit where the temporary file of a save goes: writing through one would
// overwrite victim.txt and show in the snapshot. Other cases link the file itself or a folder
// above it, since a path can leave the data folder at either point.
INSTANTIATE_TEST_SUITE_P(
    HostileFiles, PlantedLink,
    ::testing::Values(
        LinkCase{"RoomTemporaryFile", "Storage/premade_rooms/ModernHome01.json.tmp", "victim.txt",
                 [](PlantedLink& t) {
                   t.BootToTownMap();
                   t.VisitHome();
                   // The room was saved all the same, as a file of its own.
                   EXPECT_TRUE(Game::StorageManager::ReadJsonNow(kRoomFile, nullptr).is_object());
                   EXPECT_FALSE(fs::is_symlink(t.dataDir + "/Storage/premade_rooms/ModernHome01.json"));
                 }},
        LinkCase{"TabsTemporaryFile", "Storage/SystemTabs.json.tmp", "victim.txt",
                 [](PlantedLink& t) {
                   t.BootToTownMap();
                   t.VisitHome();
                   EXPECT_TRUE(Game::StorageManager::ReadJsonNow(kTabs, nullptr).is_object());
                 }},
        LinkCase{"PaletteTemporaryFile", "Storage/CharacterPalette.json.tmp", "victim.txt",
                 [](PlantedLink& t) {
                   t.BootToTownMap();
                   t.VisitHome();
                 }},
        LinkCase{"FavouritesTemporaryFile", "Storage/FavouritesTab.json.tmp", "victim.txt",
                 [](PlantedLink& t) {
                   t.BootToTownMap();
                   t.VisitHome();
                 }},
        LinkCase{"PreferencesTemporaryFile", "prefs.json.tmp", "victim.txt",
                 [](PlantedLink& t) {
                   t.BootToTownMap();
                   engine::PlayerPrefs::SetInt("planted", 7);
                   engine::PlayerPrefs::Save();
                   // Reading the file again shows that the value was really saved and did not just
                   // stay in memory.
                   engine::PlayerPrefs::Reload();
                   EXPECT_EQ(engine::PlayerPrefs::GetInt("planted"), 7);
                 }},
        LinkCase{"RoomFileIsALink", "Storage/premade_rooms/ModernHome01.json", "room.json",
                 [](PlantedLink& t) {
                   t.BootToTownMap();
                   t.OpenHome();
                   EXPECT_EQ(t.Named("Stolen"), nullptr);
                   t.LeaveToTown();
                   // The link is set aside, and the room saved in its place.
                   EXPECT_TRUE(fs::is_symlink(t.dataDir + "/Storage/premade_rooms/ModernHome01.json.corrupt"));
                   EXPECT_FALSE(fs::is_symlink(t.dataDir + "/Storage/premade_rooms/ModernHome01.json"));
                   EXPECT_TRUE(Game::StorageManager::ReadJsonNow(kRoomFile, nullptr).is_object());
                 }},
        LinkCase{"RoomFolderIsALink", "Storage/premade_rooms", "",
                 [](PlantedLink& t) {
                   t.BootToTownMap();
                   t.VisitHome();
                   // The second visit opens the room after a leave that had to deal with the
                   // linked folder.
                   t.VisitHome();
                 }},
        LinkCase{"ResetBackupFolderIsALink", "Storage/ResetBackup", "",
                 [](PlantedLink& t) {
                   // A first start moves the tabs to the backup: refused, they stay.
                   ASSERT_TRUE(Game::StorageManager::Write(kTabs, R"({"premade_rooms/Clinic": {"characters": {}}})"));
                   // The reset mark is not set, so this counts as a first start and the reset
                   // tries to move the tabs.
                   t.BootToTownMap();
                   EXPECT_TRUE(fs::exists(Game::StorageManager::ExternalLocation() + kTabs));
                 }},
        LinkCase{"AlbumFolderIsALink", "Gallery/Havlo ScreenShots", "",
                 [](PlantedLink&) {
                   engine::Texture2D shot(4, 4);
                   // Starts as true so that a callback that is never called fails the check too.
                   // The lambda refers to this local, so it has to run before the action ends.
                   bool saved = true;
                   engine::Gallery::SaveImageToGallery(shot.EncodeToPNG(), "Havlo ScreenShots", "shot.png",
                                                       [&](bool ok, const std::string&) { saved = ok; });
                   EXPECT_FALSE(saved);
                 }},
        LinkCase{"PhotoIsALink", "Storage/linked_SavedScreen.png", "picture.png",
                 [](PlantedLink&) {
                   // Both ways in are tried, the plain byte read and the picture loader, and each
                   // has to refuse the link although its target is a valid picture.
                   EXPECT_FALSE(Game::StorageManager::ReadBytesNow("linked_SavedScreen.png"));
                   EXPECT_EQ(Game::StoredPartSprite::LoadPicture("linked_SavedScreen.png", 100), nullptr);
                 }},
        LinkCase{"PhotoFolderIsALink", "Storage/Pictures", "",
                 [](PlantedLink&) {
                   // Here hat.png is an ordinary file and its folder is the link, so checking the
                   // last part of the path alone would not be enough.
                   EXPECT_EQ(Game::StoredPartSprite::LoadPicture("Pictures/hat.png", 100), nullptr);
                   EXPECT_FALSE(Game::StorageManager::Write("Pictures/new.png", std::string("x")));
                 }},
        LinkCase{"CustomRecordIsALink", "Storage/CustomCharacters/SLOT_9", "record",
                 [](PlantedLink& t) {
                   // The record is asked for directly first; then the game is started and the room
                   // visited with the link still there.
                   EXPECT_FALSE(Game::CustomAssetManager::ReadRecord("CustomCharacters/SLOT_9"));
                   t.BootToTownMap();
                   t.VisitHome();
                 }},
        LinkCase{"PreferencesFileIsALink", "prefs.json", "victim.txt",
                 [](PlantedLink& t) {
                   // The linked text is not JSON. Both loading it and saving over it have to leave
                   // the target unchanged, which the snapshot checks.
                   engine::PlayerPrefs::Reload();
                   t.BootToTownMap();
                   engine::PlayerPrefs::SetInt("planted", 7);
                   engine::PlayerPrefs::Save();
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- records read from the wrong place ---------------------------------------------

// A GUID a room holds reaches only the creators' records: one naming a photo
// or a room file leaves that file as it is, and the item is kept.
TEST_F(HostileFileTest, AnItemGuidNamingAnotherStoresFileLeavesThatFileAlone) {
  engine::PlayerPrefs::SetInt(ForceResetKey(), 1);
  engine::Texture2D picture(8, 8);
  ASSERT_TRUE(Game::StorageManager::Write("kept_SavedScreen.png", picture.EncodeToPNG()));
  // Not valid JSON, so reading it as a creator's record would set it aside as ".corrupt", and the
  // checks below would see that.
  ASSERT_TRUE(Game::StorageManager::Write("custom_rooms/Mine.json", std::string("{broken")));
  const std::string photo = ReadText(Ext("kept_SavedScreen.png"));
  // The guids are storage names of existing files, so a lookup that used them as plain paths would
  // find something to open.
  const json room = {{"items",
                      {{{"name", "Odd"}, {"guid", "kept_SavedScreen.png"}, {"pos", {0, -8.4, 7}}},
                       {{"name", "Odder"}, {"guid", "custom_rooms/Mine.json"}, {"pos", {1, -8.4, 7}}}}}};
  ASSERT_TRUE(Game::StorageManager::Write(kRoomFile, room.dump()));
  BootToTownMap();
  OpenHome();
  LeaveToTown();
  EXPECT_EQ(ReadText(Ext("kept_SavedScreen.png")), photo);
  EXPECT_FALSE(fs::exists(Ext("kept_SavedScreen.png.corrupt")));
  EXPECT_EQ(ReadText(Ext("custom_rooms/Mine.json")), "{broken");
  EXPECT_FALSE(fs::exists(Ext("custom_rooms/Mine.json.corrupt")));
  const json saved = Game::StorageManager::ReadJsonNow(kRoomFile, nullptr);
  ASSERT_EQ(saved["items"].size(), 2u);
  // Neither item can be made, so both records are written back unchanged and in order.
  EXPECT_EQ(saved["items"], room["items"]);
}

// --- saving the tabs again ---------------------------------------------------------

TEST_F(HostileFileTest, TheTabsKeepWhatTheyDoNotUnderstandThroughLeavesAndARestart) {
  engine::PlayerPrefs::SetInt(ForceResetKey(), 1);
  json travellers = json::object();
  // A hundred thousand entries make the tabs large but well formed: size alone must not cost the
  // file its contents.
  for (int i = 0; i < 100000; ++i) travellers["traveller-" + std::to_string(i)] = {{"pos", {i, 0, 0}}};
  // The entries mix sound data with wrong types (a string for characters, the number 42 for a
  // room, an array for an entry) and keys containing "..". Only the home room is visited, so the
  // others have to come back equal.
  const json tabs = {
      {std::string(kHome), {{"characters", json::object()}, {"laterKey", {{"a", 1}}}, {"Objects", {{"x", 1}}}}},
      {"premade_rooms/Clinic",
       {{"characters", {{"../climbs", {{"pos", {1, 2, 3}}}}, {"5bb4e2d577f627cb006d7a9721b79e10", {{"pos", {4, -8, 8.5}}}}}},
        {"notes", "kept"}}},
      {"premade_rooms/PizzaShop", {{"characters", "not an object"}}},
      {"premade_rooms/PetClinic", 42},
      {"Portal", {{"characters", travellers}, {"Objects", json::object()}, {"later", true}}},
      {"a/../climbs", {{"whatever", 1}}},
      {"LaterEntry", {1, 2, 3}}};
  ASSERT_TRUE(Game::StorageManager::Write(kTabs, tabs.dump()));
  BootToTownMap();
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    OpenHome();
    LeaveToTown();
    const json saved = Game::StorageManager::ReadJsonNow(kTabs, nullptr);
    ASSERT_TRUE(saved.is_object());
    for (const char* untouched :
         {"premade_rooms/Clinic", "premade_rooms/PizzaShop", "premade_rooms/PetClinic", "Portal", "a/../climbs", "LaterEntry"})
      EXPECT_EQ(saved.value(untouched, json()), tabs[untouched]) << untouched;
    // The visited room's own entry is rewritten on leaving. Its unknown keys must survive, while
    // its characters are checked only for being an object.
    const json home = saved.value(std::string(kHome), json());
    EXPECT_EQ(home.value("laterKey", json()), tabs[kHome]["laterKey"]);
    EXPECT_EQ(home.value("Objects", json()), tabs[kHome]["Objects"]);
    EXPECT_TRUE(home["characters"].is_object());
    // The first pass saves within one run; the second starts from that save after a restart.
    if (visit == 0) Restart();
  }
}

// --- pictures and numbers too large ------------------------------------------------

// Resident memory of this process in bytes: now, and at its peak since the
// peak was last reset.
size_t StatusBytes(const char* key) {
  // Linux lists these values in kB, hence the 1024: for "VmRSS:  2048 kB" the number parsed is
  // 2048 and the result 2,097,152. The key includes its colon. A missing file or key gives 0.
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::stoull(line.substr(std::string(key).size())) * 1024;
  return 0;
}
// Writing 5 to this Linux file sets the peak back to the present resident size.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A file of `size` bytes that holds only the header of a small picture: the
// rest is a hole the file system never stored.
void WriteSparsePicture(const std::string& path, uint64_t size) {
  engine::Texture2D small(8, 8);
  const std::vector<uint8_t> png = small.EncodeToPNG();
  fs::create_directories(fs::path(path).parent_path());
  // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
  // before resize_file extends it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                              static_cast<std::streamsize>(png.size()));
  fs::resize_file(path, size);
}

// Fills a room with photos that share one very large picture and one photo whose file is far too
// big, then measures the memory that opening it takes. Leaving must still save each photo's file
// name, loaded or not.
TEST_F(HostileFileTest, PicturesAFileCanHoldStayWithinMemory) {
  engine::PlayerPrefs::SetInt(ForceResetKey(), 1);
  {
    // The inner block frees this texture before the memory baseline is taken.
    engine::Texture2D largest(engine::PictureCache::kMaxSide, engine::PictureCache::kMaxSide);
    largest.Fill({30, 60, 200, 255});
    ASSERT_TRUE(Game::StorageManager::Write("largest_SavedScreen.png", largest.EncodeToPNG()));
  }
  // Widened to 64 bits first, as 2 << 30 does not fit in an int.
  const uint64_t twoGiB = uint64_t{2} << 30;
  WriteSparsePicture(Ext("sparse_SavedScreen.png"), twoGiB);
  WriteSparsePicture(Ext("Pictures/sparse_hat.png"), twoGiB);
  // The shipped room with 24 photos of the largest picture and one of the sparse file.
  auto shipped = engine::FileUtil::ReadFile(Game::StorageManager::InternalLocation() + kRoomFile);
  ASSERT_TRUE(shipped);
  json room = json::parse(*shipped);
  json photo;
  // A photo of the shipped room serves as the template, so the copies have the fields a real
  // record has.
  for (const auto& item : room["items"])
    if (item.value("name", "") == "PhotoSunnyDay") photo = item;
  ASSERT_FALSE(photo.is_null());
  photo["name"] = "Photo";
  photo["path"] = "prefabs/objects/Photo.json";
  photo["guid"] = "8ce9621cc2634586a9c58a5aa64f1419";
  for (int i = 0; i < 25; ++i) {
    photo["spritePath"] = i < 24 ? "largest_SavedScreen.png" : "sparse_SavedScreen.png";
    // Spreads the 25 photos in a row, from x = -8 for the first to -8 + 24 * 0.6 = 6.4 for the
    // last.
    photo["pos"] = photo["localPos"] = {-8 + i * 0.6, -9.0, 6.5};
    room["items"].push_back(photo);
  }
  ASSERT_TRUE(Game::StorageManager::Write(kRoomFile, room.dump()));
  BootToTownMap();

  Seconds(0.5);
  // The baseline is taken first and the peak reset next, so the peak read later covers the opening
  // of the room and not the encoding above.
  const size_t before = StatusBytes("VmRSS:");
  ResetPeakMemory();
  OpenHome();
  Seconds(1);
  std::vector<engine::Texture2D*> pictures;
  int blank = 0;
  for (auto& [key, o] : Room()->iObjects) {
    auto* p = dynamic_cast<Game::IOPhoto*>(o);
    // Photos without a photoUrl are not among those added above and are left out of the counts.
    if (!p || p->photoUrl.empty()) continue;
    auto sprite = p->PhotoRenderer()->sprite();
    // The photo of the sparse file still exists in the room but has no sprite; it is counted apart
    // from the 24 loaded ones.
    if (p->photoUrl == "sparse_SavedScreen.png") blank += sprite == nullptr;
    else if (sprite) pictures.push_back(sprite->texture().get());
  }
  ASSERT_EQ(pictures.size(), 24u);
  // The pointers are compared, not the pixels: the 24 photos have to share one decoded texture.
  for (engine::Texture2D* t : pictures) EXPECT_EQ(t, pictures[0]) << "each photo decoded its own copy";
  EXPECT_EQ(blank, 1);
  EXPECT_LE(engine::PictureCache::bytes(), engine::PictureCache::budget());
  EXPECT_EQ(Game::StoredPartSprite::LoadPicture("Pictures/sparse_hat.png", 100), nullptr);
  EXPECT_TRUE(log.Contains("not read"));
  const size_t peak = StatusBytes("VmHWM:");
  // min() keeps the unsigned difference from wrapping when the peak is below the baseline: a peak
  // of 100 against 120 gives 0. The limit is 300 << 20, or 314,572,800 bytes of growth.
  EXPECT_LT(peak - std::min(peak, before), size_t{300} << 20) << "peak " << (peak >> 20) << " MB, before " << (before >> 20);
  LeaveToTown();
  // The photos keep their files, the large and the sparse one alike.
  const json saved = Game::StorageManager::ReadJsonNow(kRoomFile, nullptr);
  int named = 0;
  // Counts the saved photo names. 25 includes the one that stayed blank, so a picture that cannot
  // be loaded does not lose its reference.
  for (const auto& item : saved["items"]) named += item.value("spritePath", "").find("_SavedScreen.png") != std::string::npos;
  EXPECT_EQ(named, 25);
  EXPECT_EQ(fs::file_size(Ext("sparse_SavedScreen.png")), twoGiB);
}

}  // namespace
