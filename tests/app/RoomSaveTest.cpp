// A room is written to "<sceneId>.json" when it is left or the app pauses,
// and comes back from it exactly, one saved object a frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/storage/StorageManager.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "core/samples/SampleObject.h"
#include "core/surfaces/ChildrenSerializer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/app/ScriptRunner.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace {

// Serves both as the room's sceneId and, with ".json" added, as the name of its save and of its
// packaged default.
constexpr const char* kHome = "premade_rooms/ModernHome01";

// The tests share one cycle: put a file in storage or use the packaged room, open the home, change
// it, then leave or pause and read the file back. What is in storage when the room opens decides
// what it loads, so files are written before OpenHome or LoadScene.
class RoomSaveTest : public AppShellTest {
 protected:

  // A failed ASSERT here returns from this helper only; the test is marked as failed but carries
  // on after the call.
  void OpenHome() {
    Game::GameManager::LoadScene("ModernHome01", HomeConfig());
    ASSERT_TRUE(WaitScene("ModernHome01"));
  }
  // Going back is what makes the room write its file. Once the town is up the file can be read.
  void LeaveToTown() {
    Back();
    ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  }
  // A missing or empty file gives a null value, so callers can tell it from a saved room with
  // is_object(). Text that is not JSON makes parse throw.
  static nlohmann::json SavedFile(const std::string& name) {
    const std::string text = Game::StorageManager::ReadNow(name, "");
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
  }
  // Asks the file system directly, in the writable location, so a packaged file of the same name
  // does not count.
  static bool WritableExists(const std::string& name) {
    return std::filesystem::exists(Game::StorageManager::ExternalLocation() + name);
  }
  // Drags `what` until its bottom hangs over the middle of `onto`, lets it
  // catch up, lets go.
  void DragOnto(const std::string& what, const std::string& onto) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf(what, x0, y0));
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf(onto, x1, y1));
    // A held object rides above the finger (screen y grows upward).
    const float pixelsPerUnit = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
    // The object's centre rides elevationOffset above the finger, and must end half its height
    // above the target for its bottom to hang there. With a height of 2, an offset of 0.5 and 108
    // pixels per unit, the finger stops (1 - 0.5) * 108 = 54 pixels above the target's point.
    y1 += (Named(what)->Height() / 2 - Named(what)->elevationOffset) * pixelsPerUnit;
    nlohmann::json steps = nlohmann::json::array({{{"down", {x0, y0}}, {"id", 0}}});
    // Ten equal moves, the last of which lands exactly on the end point. From x 100 to x 300 they
    // go to 120, 140 and so on up to 300.
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10}}, {"id", 0}});
    // The held object trails the finger, so the frames before the release let it arrive; letting
    // go at once would drop it short. The frames after the release let it land before a test looks
    // at its parent.
    steps.push_back({{"frames", 60}});
    steps.push_back({{"up", {x1, y1}}, {"id", 0}});
    steps.push_back({{"frames", 60}});
    Run(steps);
  }
  // A movable object of `kind` made in the room, with a catalogued GUID.
  Core::SampleObject* Spawn(const std::string& name, int kind, engine::Vector3 pos) {
    Core::InteractiveSystem* room = Room();
    engine::SceneObject* o = engine::SceneObject::Create(name, room->gameObject()->scene());
    o->transform()->SetParent(room->transform(), false);
    o->transform()->SetPosition(pos);
    o->AddComponent<engine::BoxCollider2D>();
    auto* s = o->AddComponent<Core::SampleObject>();
    // With a catalogued GUID in place, the kind is what sets a spawned character apart from an
    // object that belongs in the file.
    s->kind = kind;
    s->prefabGuid = "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a03";  // the ball
    s->SetISystem(room);
    return s;
  }
};

// Checks both halves of the round trip: the file against the room as it stood before leaving, and
// the reopened room against the file. A pile, a grouping node and four characters are added first,
// because each is saved differently from a plain object.
TEST_F(RoomSaveTest, ARoomLeftAndReopenedComesBackWithTheSameRecordsInTheSameOrder) {
  BootToTownMap();
  OpenHome();
  ASSERT_NE(Named("Apple"), nullptr);  // from the packaged default room
  ASSERT_NE(Named("Plate"), nullptr);

  // The apple goes onto the plate (a pile); the ball into a grouping node.
  DragOnto("Apple", "Plate");
  // The later checks on the stacked record mean nothing unless the drop really made the pile, so
  // the test stops here if it did not.
  ASSERT_EQ(Named("Apple")->transform()->parent(), Named("Plate")->transform());
  engine::SceneObject* group = engine::SceneObject::Create("Group", Room()->gameObject()->scene());
  group->transform()->SetParent(Room()->transform(), false);
  group->AddComponent<engine::BoxCollider2D>();
  // The serializer lets the room reach the ball's record through the group. The group itself gets
  // no record, as the list of expected names below shows.
  group->AddComponent<Core::ChildrenSerializer>()->SetISystem(Room());
  Named("Ball")->transform()->SetParent(group->transform(), true);
  // Characters never go into the room file: the character palette keeps them.
  for (int kind : {Core::ID::CHARACTER, Core::ID::BABY_CHARACTER, Core::ID::NEW_BORN_BABY_CHARACTER,
                   Core::ID::PETCHARACTER})
    Spawn("Sitter" + std::to_string(kind), kind, {4, -8, 7});
  // Two frames let the new objects settle, so that the snapshot and the file written on leaving
  // describe the same state.
  Frames(2);
  const nlohmann::json before = Room()->ExportJSON();

  LeaveToTown();
  const nlohmann::json saved = SavedFile(std::string(kHome) + ".json");
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["items"], before["items"]);
  std::vector<std::string> names;
  for (auto& r : saved["items"]) names.push_back(r["name"]);
  // The packaged order, less the apple (on the plate now) and with the ball,
  // grouped, written last.
  std::vector<std::string> expected;
  // The expected names come from the packaged file itself, so an edit to the default room does not
  // need a matching edit here.
  const std::string packaged = std::string(PELK_CONTENT_DIR) + "/packaged/Storage/" + kHome + ".json";
  std::ifstream in(packaged);
  // Parsing with exceptions turned off gives a discarded value for a missing or malformed file.
  // That is not an object, so the next line fails and prints the path instead of the test
  // throwing.
  const nlohmann::json defaults = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(defaults.is_object()) << packaged;
  for (auto& r : defaults["items"])
    // Fixed scene items (no "guid") are written with the scene's items instead.
    if (r["name"] != "Apple" && r["name"] != "Ball" && r.contains("guid")) expected.push_back(r["name"]);
  expected.push_back("Ball");
  EXPECT_EQ(names, expected);
  // The first record is the plate's. What lies on it is nested in that record as "stacked child"
  // and has no record of its own in the list.
  ASSERT_TRUE(saved["items"][0].contains("stacked child"));
  EXPECT_EQ(saved["items"][0]["stacked child"]["name"], "Apple");
  EXPECT_TRUE(saved.contains("cameraLocalPos"));
  EXPECT_TRUE(saved.contains("SceneItems"));
  EXPECT_TRUE(saved.contains("SkinnedBG"));

  OpenHome();
  // Exporting again compares records rather than live objects, so a value lost or changed in
  // loading shows up as a difference, and so does a changed order.
  const nlohmann::json after = Room()->ExportJSON();
  EXPECT_EQ(after["items"], saved["items"]);
  // The grouped ball is back as a direct child of the room; the apple on its plate.
  EXPECT_EQ(Named("Ball")->transform()->parent(), Room()->transform());
  ASSERT_NE(Named("Apple"), nullptr);
  EXPECT_EQ(Named("Apple")->transform()->parent(), Named("Plate")->transform());
}

// Thirty records with the same name and GUID also show that duplicates are kept apart: each
// becomes an object of its own.
TEST_F(RoomSaveTest, SavedObjectsAppearOneAFrameAndTheHandlersLoadAfterTheLast) {
  nlohmann::json items = nlohmann::json::array();
  // The balls stand half a unit apart, from x = -8 for the first to -8 + 29 * 0.5 = 6.5 for the
  // last.
  for (int i = 0; i < 30; ++i)
    items.push_back({{"name", "Ball"},
                     {"guid", "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a03"},
                     {"pos", {-8 + i * 0.5, -8.4, 7}},
                     {"rot", {0, 0, 0, 1}}});
  // Written before the room opens, so the room loads this list and not the packaged default.
  ASSERT_TRUE(Game::StorageManager::Write(std::string(kHome) + ".json", nlohmann::json{{"items", items}}.dump()));
  BootToTownMap();
  Game::GameManager::LoadScene("ModernHome01", HomeConfig());
  ASSERT_TRUE(RunUntil([&] { return Room() && Room()->IsRoomLoading(); }));
  // Counting starts once the room reports that it is loading, which leaves out the frames spent on
  // the scene itself.
  const int start = engine::Time::frameCount();
  ASSERT_TRUE(RunUntil([&] { return !Room()->IsRoomLoading(); }));
  // Thirty records at one a frame need at least thirty frames. It is a lower bound because other
  // loading work may add more.
  EXPECT_GE(engine::Time::frameCount() - start, 30);
  int balls = 0;
  // The map's keys differ though the names do not, so the names are counted; each match adds 1.
  for (auto& [key, o] : Room()->iObjects) balls += o->GetName() == "Ball";
  EXPECT_EQ(balls, 30);
}

// The unknown record stands between two good ones. The ball shows that what came before it is
// kept, and the apple that loading goes on after it.
TEST_F(RoomSaveTest, AnUnknownGuidIsLoggedAndTheRestOfTheRoomLoads) {
  const nlohmann::json room = {
      {"items",
       {{{"name", "Ball"}, {"guid", "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a03"}, {"pos", {0, -8.4, 7}}},
        {{"name", "Ghost"}, {"guid", "00000000000000000000000000000bad"}, {"pos", {1, -8.4, 7}}},
        {{"name", "Apple"}, {"guid", "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a01"}, {"pos", {2, -8.4, 7}}}}}};
  ASSERT_TRUE(Game::StorageManager::Write(std::string(kHome) + ".json", room.dump()));
  BootToTownMap();
  OpenHome();
  EXPECT_TRUE(log.Contains("00000000000000000000000000000bad not found"));
  EXPECT_NE(Named("Ball"), nullptr);
  EXPECT_NE(Named("Apple"), nullptr);
  EXPECT_EQ(Named("Bun"), nullptr);  // the packaged default is not used beside a save
}

TEST_F(RoomSaveTest, ABrokenRoomFileIsSetAsideAndTheRoomOpensEmpty) {
  const std::string file = std::string(kHome) + ".json";
  const std::string path = Game::StorageManager::ExternalLocation() + file;
  BootToTownMap();
  // Text that is not JSON, and JSON that is not a room.
  for (const char* text : {R"({"items": [ {"guid": )", R"([1, 2, 3])", R"({"items": 7})"}) {
    SCOPED_TRACE(text);
    // The town is on screen here, so this replaces the sound file left by the previous pass and no
    // open room writes over it.
    ASSERT_TRUE(Game::StorageManager::Write(file, text));
    OpenHome();
    // The packaged default has an apple, so this shows that a broken save does not fall back to
    // that default.
    EXPECT_EQ(Named("Apple"), nullptr);
    std::ifstream aside(path + ".corrupt");
    // Read as raw characters, since the text need not be JSON and must match to the last one. The
    // extra parentheses keep the line from being taken for a function declaration.
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, text);  // the newest broken file is the one kept
    // Leaving writes a sound room; the broken text stays aside.
    LeaveToTown();
    EXPECT_TRUE(SavedFile(file)["items"].is_array());
  }
}

TEST_F(RoomSaveTest, AnUnsafeSceneIdIsNeitherReadNorWritten) {
  BootToTownMap();
  // The ids cover a climb to the parent folder, an absolute path, a backslash, and a climb that
  // starts inside an allowed folder.
  for (const char* id : {"../outside", "/tmp/pelk-room", "premade_rooms\\x", "premade_rooms/../../up"}) {
    SCOPED_TRACE(id);
    nlohmann::json config = HomeConfig();
    config["sceneId"] = id;
    Game::GameManager::LoadScene("ModernHome01", config);
    ASSERT_TRUE(WaitScene("ModernHome01"));
    // The scene still opens, because its name is given apart from the sceneId. Only the id is
    // dropped, and without one the room has no file to read or write.
    EXPECT_TRUE(Room()->sceneId.empty());
    EXPECT_EQ(Named("Apple"), nullptr);
    LeaveToTown();
  }
  EXPECT_FALSE(std::filesystem::exists("/tmp/pelk-room.json"));
  EXPECT_FALSE(std::filesystem::exists(Game::StorageManager::ExternalLocation() + "../outside.json"));
  EXPECT_TRUE(log.Contains("is not a safe file name"));
}

// The first half pauses in the middle of loading, when saving would replace twenty records with
// the few made so far. The second pauses with a ball in hand, when the save has to let go of it
// first.
TEST_F(RoomSaveTest, APauseSavesTheDroppedRoomButNeverAHalfLoadedOne) {
  nlohmann::json items = nlohmann::json::array();
  for (int i = 0; i < 20; ++i)
    items.push_back({{"name", "Ball"}, {"guid", "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a03"}, {"pos", {-8 + i * 0.5, -8.4, 7}}});
  const std::string file = std::string(kHome) + ".json";
  const std::string text = nlohmann::json{{"items", items}}.dump();
  ASSERT_TRUE(Game::StorageManager::Write(file, text));
  BootToTownMap();
  Game::GameManager::LoadScene("ModernHome01", HomeConfig());
  // More than three objects exist but the room is still loading, so the pause falls inside the
  // list and not before its start.
  ASSERT_TRUE(RunUntil([&] { return Room() && Room()->IsRoomLoading() && Room()->iObjects.size() > 3; }));
  Run(nlohmann::json::array({{{"pause", true}}, {{"resume", true}}}));
  // The text is compared, not the parsed value, so a rewrite would show even if it held the same
  // records in another form.
  EXPECT_EQ(Game::StorageManager::ReadNow(file, ""), text);
  ASSERT_TRUE(WaitScene("ModernHome01"));

  // A ball held by a finger is saved where it lands, not where it was held.
  float x = 0, y = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("Ball", x, y));
  Run(nlohmann::json::array({{{"down", {x, y}}, {"id", 0}}, {{"frames", 5}}}));
  // All twenty objects are called "Ball", so the one picked up is taken from the room's selection
  // and not looked up by name.
  Core::IObject* held = Room()->selectedIObject.get();
  ASSERT_NE(held, nullptr);
  // The finger moves 150 pixels down and is never lifted, so the ball is still held when the pause
  // comes.
  Run(nlohmann::json::array({{{"move", {x + 10, y - 150}}, {"id", 0}}, {{"frames", 20}}}));
  EXPECT_TRUE(held->IsSelected());
  // There is no resume here: the pause alone has to drop the ball and write the file.
  Run(nlohmann::json::array({{{"pause", true}}}));
  EXPECT_FALSE(held->IsSelected());
  const nlohmann::json saved = SavedFile(file);
  EXPECT_EQ(saved["items"].size(), 20u);
  EXPECT_TRUE(saved.contains("SceneItems"));
  EXPECT_TRUE(saved.contains("SkinnedBG"));
  // Stands for where the ball was when saved: one written at the drag depth would fail, and the
  // margin of 1 also rules out depths just beyond it.
  for (auto& r : saved["items"]) EXPECT_GT(r["pos"][2].get<float>(), Core::InteractiveSystem::DRAG_Z_ORDER + 1);
}

// Both ways of saving are tried, the pause and the leaving, as each could write the papers.
TEST_F(RoomSaveTest, APlayOnlyRoomWritesNoPapers) {
  BootToTownMap();
  nlohmann::json config = HomeConfig();
  config["onlyPlayScene"] = true;
  Game::GameManager::LoadScene("ModernHome01", config);
  ASSERT_TRUE(WaitScene("ModernHome01"));
  Run(nlohmann::json::array({{{"pause", true}}, {{"resume", true}}}));
  // With no file the value is null, and contains() on null is false, so this line would pass then
  // too. The "SceneItems" check after leaving is the one that proves a file was written.
  EXPECT_FALSE(SavedFile(std::string(kHome) + ".json").contains("SkinnedBG"));
  LeaveToTown();
  const nlohmann::json saved = SavedFile(std::string(kHome) + ".json");
  EXPECT_TRUE(saved.contains("SceneItems"));
  EXPECT_FALSE(saved.contains("SkinnedBG"));
}

// The same town scene is left twice, and only the configuration it was opened with differs. The
// file, if there is to be one, is written when OpenHome leaves the town.
TEST_F(RoomSaveTest, TheTownMapKeepsOnlyItsCameraAndAModelessSceneNothing) {
  BootToTownMap();
  // Opened by the splash with an empty configuration: nothing is written.
  OpenHome();
  EXPECT_FALSE(WritableExists("LevelSelectionScene.json"));
  LeaveToTown();
  // Opened as a town selection: its camera file, and nothing else.
  Game::GameManager::LoadScene("ModernHome01", HomeConfig());
  ASSERT_TRUE(WaitScene("ModernHome01"));
  Game::GameManager::LoadScene("LevelSelectionScene",
                               {{"nextSceneType", "SCENE_SELECTION"}, {"sceneId", "LevelSelectionScene"}});
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  OpenHome();
  const nlohmann::json camera = SavedFile("LevelSelectionScene.json");
  ASSERT_TRUE(camera.is_object());
  // Exactly one key, so an item list or scene items added to the town's file would fail here.
  EXPECT_EQ(camera.size(), 1u);
  EXPECT_TRUE(camera["cameraLocalPos"].is_array());
}

TEST_F(RoomSaveTest, TheSavedCameraSitsOnTheNearestFloorTrack) {
  BootToTownMap();
  OpenHome();
  Core::InteractiveSystem* room = Room();
  // With tracks 0 and 8, a camera at 7.8 goes to 8 and one at 3.9 goes to 0. At 4.0 the two are
  // equally far and the first is kept. In the last row the camera is at 500 and the first track,
  // 10, is expected, although 20 is closer.
  struct Case {
    std::vector<float> tracks;
    float y, expected;
  } cases[] = {{{0, 8}, 7.8f, 8}, {{0, 8}, 3.9f, 0}, {{0, 8}, 4.0f, 0}, {{0}, 150, 0}, {{10, 20}, 500, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    room->multilevelCameraTracks = c.tracks;
    engine::Camera* cam = room->Camera();
    ASSERT_NE(cam, nullptr);
    // Only y is changed; x and z are put back as they were, so the export differs in height alone.
    engine::Vector3 p = cam->transform()->localPosition();
    cam->transform()->SetLocalPosition({p.x, c.y, p.z});
    // The track is applied to the exported value, whose index 1 is y, so no save or reload is
    // needed to see it.
    EXPECT_FLOAT_EQ(room->ExportJSON()["cameraLocalPos"][1].get<float>(), c.expected);
  }
}

}  // namespace
