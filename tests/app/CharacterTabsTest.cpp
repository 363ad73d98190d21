// Which characters stand in which room, through the real game: the rooms'
// tabs in "SystemTabs.json" across leaves and restarts, the portal tabs
// keeping travellers to themselves, broken character files set aside, and
// the adults a fresh install puts in the hospital.
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PaletteDrag.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/storage/StorageManager.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/PaletteObject.h"
#include "characters/palette/CharacterDatabase.h"
#include "characters/palette/ISystemTab.h"
#include "core/InteractiveSystem.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "objects/IOChair.h"
#include "ShippedGuids.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
// Test stand-ins.

constexpr const char* kClinic = "premade_rooms/Clinic";
// Used both as the sceneId a room is opened with and as the room's key in the tabs file, so one
// spelling has to serve both.
constexpr const char* kHome = "premade_rooms/ModernHome01";
constexpr const char* kTabs = "SystemTabs.json";

// Reads the bytes straight from disk, without StorageManager, so that a file which is not valid
// JSON can be compared as it stands. Binary mode keeps line ends unchanged, and a file that cannot
// be opened gives an empty string.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Moves through the real game between the town map and two rooms and compares who stands there
// with what the storage holds. Tabs are saved when a room is left, so a test calls LeaveToTown
// before it reads what that visit wrote. Files a test prepares itself are written before
// BootToTownMap.
class CharacterTabsTest : public AppShellTest {
 protected:
  static std::string Ext(const std::string& name) { return Game::StorageManager::ExternalLocation() + name; }

  // Skips the building on the map and asks GameManager directly. The scene's name and its id
  // differ: "Clinic" is what WaitScene waits for, "premade_rooms/Clinic" is what the room is saved
  // under.
  void Open(const std::string& scene, const std::string& sceneId) {
    Game::GameManager::LoadScene(scene, {{"sceneId", sceneId},
                                         {"slotID", "premade_rooms/"},
                                         {"playMode", true},
                                         {"nextSceneType", "GAME_SCENE"}});
    ASSERT_TRUE(WaitScene(scene));
  }
  void OpenClinic() { Open("Clinic", kClinic); }
  void OpenHome() { Open("ModernHome01", kHome); }
  void LeaveToTown() {
    Back();
    ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  }
  // The app closed and started again on the same data folder.
  void Restart() {
    // The order matters: the old world goes first, then the data folder is set, and only then are
    // the preferences read again from it. Objects found before this call belong to the old world
    // and must be looked up again.
    engine::World::Get().Reset();
    engine::Paths::SetDataDir(dataDir);
    engine::PlayerPrefs::Reload();
    BootToTownMap();
  }
  // Not the first start of this version: its one-time reset does not run.
  static void VersionResetDone() { engine::PlayerPrefs::SetInt("ForceReset" + engine::Application::version(), 1); }

  Game::GameSystemHandler* Play() const { return Room()->Handler<Game::GameSystemHandler>(); }
  Game::CharacterPalette* Palette() const { return Play()->palette.get(); }
  // The adults whose assets make palette characters on this build.
  static std::vector<std::string> LoadableOf(const std::vector<std::string>& guids) {
    std::vector<std::string> out;
    for (const std::string& g : guids)
      if (Game::AssetLoader::LoadAssetByGUID<Game::PaletteObject>(g)) out.push_back(g);
    return out;
  }
  // Each of them stands in the room on screen.
  void ExpectStanding(const std::vector<std::string>& guids) {
    // A guid whose asset does not load as a PaletteObject is left out, not reported. The minimum
    // of two below keeps the loop from passing on an empty list: of three guids one may be absent,
    // of two none.
    const std::vector<std::string> loadable = LoadableOf(guids);
    // Boy and girl are plain adults; the pregnant woman is her own kind.
    EXPECT_GE(loadable.size(), 2u);
    for (const std::string& g : loadable) {
      SCOPED_TRACE(g);
      Game::PaletteObject* o = Placed(g);
      ASSERT_NE(o, nullptr);
      EXPECT_TRUE(o->gameObject()->activeInHierarchy());
      // Being found is not enough: the character must be held by the room now open.
      EXPECT_EQ(o->HeldSystem(), Room());
      EXPECT_EQ(o->CurrentStateName(), "Stand");
    }
  }
  // The null fallback keeps a missing file from looking like a saved one.
  static json Tabs() { return Game::StorageManager::ReadJsonNow(kTabs, nullptr); }
};

// Nothing is written to storage beforehand, so the characters found here come from the game's own
// defaults.
TEST_F(CharacterTabsTest, AFreshInstallOpensTheClinicWithItsAdultsAndTheHomeWithTwoOfItsOwn) {
  BootToTownMap();
  OpenClinic();
  ExpectStanding({kBoy, kGirl, kPregnant});
  // The palette entries offer the clinic's adults among everyone else's.
  Game::CharacterDatabase& db = Palette()->database;
  EXPECT_GE(db.data.size(), 4u);
  auto has = [](const std::vector<std::string>& v, const char* g) { return std::find(v.begin(), v.end(), g) != v.end(); };
  const std::vector<std::string> male = db.GetTab(Game::CharacterDatabase::Male).characters;
  const std::vector<std::string> female = db.GetTab(Game::CharacterDatabase::Female).characters;
  EXPECT_TRUE(has(male, kBoy));
  EXPECT_TRUE(has(female, kGirl));
  EXPECT_TRUE(has(female, kPregnant));
  EXPECT_FALSE(has(female, kBoy));
  LeaveToTown();
  OpenHome();
  // Two adults of the home's own, none of the clinic's.
  ExpectStanding({kMum, kDad});
  for (const char* g : {kBoy, kGirl, kPregnant}) EXPECT_EQ(Placed(g), nullptr) << g;
  // The defaults were written out with the first leave, nothing lost.
  json tabs = Tabs();
  EXPECT_EQ(tabs[kClinic]["characters"].size(), 3u);
}

TEST_F(CharacterTabsTest, CharactersPlacedInTwoRoomsComeBackInTheirRoomsWithTheirStatesAfterARestart) {
  BootToTownMap();
  OpenClinic();
  auto* chair = dynamic_cast<Game::IOChair*>(Named("WaitingChair"));
  // When the lookup by name yields no IOChair, the chairs below the room are searched for the same
  // name; if several match, the last one is taken.
  if (!chair)
    for (auto* c : Room()->GetComponentsInChildren<Game::IOChair>(true))
      if (c->GetName() == "WaitingChair") chair = c;
  ASSERT_NE(chair, nullptr);
  // The pregnant adult stands in the clinic already: a finger takes her to the chair.
  Game::PaletteObject* mum = Placed(kPregnant);
  ASSERT_NE(mum, nullptr);
  const engine::Vector3 at = mum->MainCollider()->bounds().center;
  const engine::Vector3 seat = chair->Position() + engine::Vector3{0, 0.5f, 0};
  // She is gripped at the centre of her collider. Down, moves and up all use pointer 0, which
  // makes them one drag.
  engine::Input::PointerDown(0, testing_support::ScreenOf(Room(), {at.x, at.y}));
  Frames(1);
  // Each twentieth of the way gets its own frame, so the drag is seen as movement and not as one
  // jump: i = 10 is halfway, and i = 20 lies exactly on the seat.
  for (int i = 1; i <= 20; ++i) {
    const engine::Vector3 p = at + (seat - at) * (i / 20.0f);
    engine::Input::PointerMove(0, testing_support::ScreenOf(Room(), {p.x, p.y}));
    Frames(1);
  }
  Frames(60);
  engine::Input::PointerUp(0, testing_support::ScreenOf(Room(), {seat.x, seat.y}));
  Frames(1);
  Seconds(1.0);
  ASSERT_EQ(Placed(kPregnant)->CurrentStateName(), "Sit");
  // Read while the clinic is still open, since the chair goes away with the room. The saved "Sit"
  // state must name the chair by this key.
  const std::string chairKey = chair->GetPrefabGuidForStaticObject();
  LeaveToTown();

  OpenHome();
  Game::PaletteObject* puppy = testing_support::DragOutOfPalette(Room(), Palette(), kPuppy, {-1.5f, -8.2f, 7.0f});
  ASSERT_NE(puppy, nullptr);
  // Put on the floor a pet runs off for 2 s first.
  Seconds(2.5);
  // Taken after the run has ended, so that it is the resting place the save should bring back.
  const engine::Vector3 puppyAt = puppy->Position();
  const std::string puppyState = puppy->CurrentStateName();
  LeaveToTown();

  json tabs = Tabs();
  // On a json that is not const, operator[] adds a null for a missing key, so an absent character
  // fails the comparisons below instead of throwing. Both rooms are read from one file, which
  // shows that leaving the home kept the clinic's tab.
  json& clinic = tabs[kClinic]["characters"];
  json& home = tabs[kHome]["characters"];
  EXPECT_EQ(clinic[kPregnant]["CharacterState"]["name"], "Sit");
  EXPECT_EQ(clinic[kPregnant]["CharacterState"]["chair"], chairKey);
  EXPECT_TRUE(home[kPuppy].contains("pos"));
  EXPECT_FALSE(clinic.contains(kPuppy));
  EXPECT_FALSE(home.contains(kPregnant));
  // Besides the tabs, which say where a character is, a second file keeps one record per character
  // under its guid.
  const json records = Game::StorageManager::ReadJsonNow(Game::CharacterDatabase::CHARACTER_DATA_FILE, nullptr);
  EXPECT_EQ(records[kPregnant]["guid"], kPregnant);
  EXPECT_EQ(records[kPuppy]["guid"], kPuppy);

  Restart();
  OpenClinic();
  Seconds(1.0);
  Game::PaletteObject* patient = Placed(kPregnant);
  ASSERT_NE(patient, nullptr);
  EXPECT_EQ(patient->CurrentStateName(), "Sit");
  ASSERT_NE(patient->Parent(), nullptr);
  EXPECT_EQ(patient->Parent()->GetName(), "WaitingChair");
  EXPECT_EQ(Placed(kPuppy), nullptr);
  ExpectStanding({kBoy, kGirl});
  LeaveToTown();

  OpenHome();
  Seconds(1.0);
  puppy = Placed(kPuppy);
  ASSERT_NE(puppy, nullptr);
  EXPECT_EQ(puppy->CurrentStateName(), puppyState);
  // The position has gone through the save file and back, so it is compared within 0.001 and not
  // exactly.
  EXPECT_NEAR(puppy->Position().x, puppyAt.x, 1e-3);
  EXPECT_NEAR(puppy->Position().y, puppyAt.y, 1e-3);
  EXPECT_EQ(Placed(kPregnant), nullptr);
}

class PortalTabTest : public CharacterTabsTest, public ::testing::WithParamInterface<const char*> {};

// The same character is entered in the clinic's tab and in a portal's tab. The portal has to win:
// after the save she is gone from the clinic, while the boy, who is only in the clinic, stays.
TEST_P(PortalTabTest, ARoomsTabNeverSharesACharacterWithAPortalTabAfterSaving) {
  const std::string portalKey = GetParam();
  const json hold = {{"pos", {3.0, -8.0, 8.5}}, {"CharacterState", {{"name", "Stand"}, {"currentState", "Stand"}}}};
  // Stands for whatever a portal carries besides characters. It must come through the save
  // unchanged and must not turn up in the clinic's tab.
  const json portalObjects = {{"liftLoad", {{"stretcher", true}}}};
  json tabs = json::object();
  tabs[kClinic]["characters"] = {{kPregnant, hold}, {kBoy, hold}};
  tabs[portalKey] = {{"characters", {{kPregnant, json::object()}}}, {"Objects", portalObjects}};
  VersionResetDone();
  ASSERT_TRUE(Game::StorageManager::Write(kTabs, tabs.dump()));
  BootToTownMap();
  OpenClinic();
  // She does stand in the clinic at first; the double entry is settled by the save on leaving, not
  // by opening the room.
  ASSERT_NE(Placed(kPregnant), nullptr);
  LeaveToTown();

  json saved = Tabs();
  ASSERT_TRUE(saved.is_object());
  EXPECT_FALSE(saved[kClinic]["characters"].contains(kPregnant));
  EXPECT_TRUE(saved[kClinic]["characters"].contains(kBoy));
  EXPECT_TRUE(saved[portalKey]["characters"].contains(kPregnant));
  EXPECT_EQ(saved[portalKey]["Objects"], portalObjects);
  EXPECT_FALSE(saved[kClinic].contains("Objects"));
  EXPECT_TRUE(log.Contains(std::string("Removed character ") + kPregnant + " from " + kClinic));
  // Goes through every tab in the file, not just the clinic's. Both portal keys are passed over,
  // whichever of them this run uses, because the rule is about rooms.
  for (const auto& [key, tab] : saved.items()) {
    if (key == "Portal" || key == "PetShopPortal") continue;
    for (const auto& [guid, state] : tab["characters"].items())
      EXPECT_FALSE(saved[portalKey]["characters"].contains(guid)) << key << " shares " << guid;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, PortalTabTest, ::testing::Values("Portal", "PetShopPortal"),
                         [](const auto& info) { return std::string(info.param); });

// One damaged file: the text is written to the file before the boot and is later expected, byte
// for byte, in the copy set aside.
struct BrokenCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // differ from case to case.
  const char* name;
  const char* file;
  const char* text;
  json::value_t shape;  // what the next save writes
};

class BrokenCharacterFile : public CharacterTabsTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenCharacterFile, IsSetAsideAndTheClinicStillOpensWithItsAdults) {
  const BrokenCase& c = GetParam();
  VersionResetDone();
  ASSERT_TRUE(Game::StorageManager::Write(c.file, c.text));
  BootToTownMap();
  OpenClinic();
  EXPECT_EQ(ReadText(Ext(c.file) + ".corrupt"), c.text);
  EXPECT_TRUE(log.Contains("using the default"));
  ExpectStanding({kBoy, kGirl, kPregnant});
  LeaveToTown();
  // Leaving writes a sound file in its place; the broken one stays aside.
  const json saved = Game::StorageManager::ReadJsonNow(c.file, nullptr);
  EXPECT_EQ(saved.type(), c.shape) << ReadText(Ext(c.file)).substr(0, 200);
  EXPECT_EQ(ReadText(Ext(c.file) + ".corrupt"), c.text);
  // Opening again reads the files written by the leave, which proves them usable and not merely of
  // the right type.
  OpenClinic();
  ExpectStanding({kBoy, kGirl, kPregnant});
}

// Valid JSON of the wrong shape counts as broken too, just like text that is cut off. What is
// right depends on the file: the favourites must be a list, so "{}" is set aside there, while the
// tabs must be an object, so "[1, 2]" is.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCharacterFile,
    ::testing::Values(BrokenCase{"TabsTruncated", kTabs, R"({"premade_rooms/Clinic": {"charac)", json::value_t::object},
                      BrokenCase{"TabsNotAnObject", kTabs, "[1, 2]", json::value_t::object},
                      BrokenCase{"TabsNull", kTabs, "null", json::value_t::object},
                      BrokenCase{"RecordsTruncated", "CharacterPalette.json", R"({"5bb4e2d5)", json::value_t::object},
                      BrokenCase{"FavouritesTruncated", "FavouritesTab.json", R"(["SILHOUE)", json::value_t::array},
                      BrokenCase{"FavouritesNotAList", "FavouritesTab.json", "{}", json::value_t::array}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTabsTest, CustomCharactersFollowTheSilhouetteInTheFavouritesAndUnsafeKeysAreSkipped) {
  VersionResetDone();
  ASSERT_TRUE(Game::StorageManager::Write("CustomPets/pet-7.json", "{}"));
  ASSERT_TRUE(Game::StorageManager::Write("CustomCharacters/guest-2.json", "{}"));
  // One key that climbs out of the folder beside one ordinary guid: the first must be skipped
  // without losing the second.
  const json records = {{"../../escape", {{"guid", "x"}}}, {kGirl, {{"guid", kGirl}, {"kept", true}}}};
  ASSERT_TRUE(Game::StorageManager::Write(Game::CharacterDatabase::CHARACTER_DATA_FILE, records.dump()));
  BootToTownMap();
  OpenClinic();
  const std::vector<std::string> creator = Palette()->database.GetTab(Game::CharacterDatabase::Creator).characters;
  // The order is part of the check: the silhouette comes first, then characters, then pets,
  // although the pet's file was written before the guest's.
  EXPECT_EQ(creator, (std::vector<std::string>{"SILHOUETTE", "CustomCharacters/guest-2.json", "CustomPets/pet-7.json"}));
  EXPECT_TRUE(log.Contains("skipped the record under \"../../escape\""));
  LeaveToTown();
  const json favourites = Game::StorageManager::ReadJsonNow(Game::CharacterDatabase::CUSTOM_CHARACTERS_TAB_FILE, nullptr);
  // The list shown in the palette is saved in the same order when the room is left.
  EXPECT_EQ(favourites, json(creator));
  const json saved = Game::StorageManager::ReadJsonNow(Game::CharacterDatabase::CHARACTER_DATA_FILE, nullptr);
  EXPECT_FALSE(saved.contains("../../escape"));
  EXPECT_TRUE(saved.contains(kGirl));
}

}  // namespace
