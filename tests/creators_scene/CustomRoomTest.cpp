// Custom rooms: the room-choice screen reached from the town map opens a
// room in build mode; a long press on a room asks whether to reset it.
#include <thread>

#include "BuildModeFixture.h"
#include "foundation/storage/StorageManager.h"
#include "engine/app/ScriptRunner.h"
#include "engine/ui/RectTransform.h"
#include "services/plugin/DialogScreen.h"
#include "services/plugin/PluginManager.h"

namespace {

class CustomRoomTest : public BuildModeTest {
 protected:
  void OpenRoomChoice() {
    BootToTownMap();
    PressPlay();
    Seconds(3);
    if (engine::ScriptRunner::FindActive("CloseNewContent")) TapObject("CloseNewContent");
    Seconds(1);
    ASSERT_TRUE(BringOnScreen("CustomRoomsSign"));
    TapObject("CustomRoomsSign");
    ASSERT_TRUE(WaitScene("RoomChoice"));
  }
  engine::Vector2 Centre(const std::string& path) {
    auto* rt = dynamic_cast<engine::RectTransform*>(Part(path));
    EXPECT_NE(rt, nullptr) << path;
    if (!rt) return {};
    const engine::Rect r = rt->worldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // A finger held on a room's button and lifted after `seconds`.
  void Hold(const std::string& path, double seconds) {
    const engine::Vector2 p = Centre(path);
    Run({{{"down", {p.x, p.y}}, {"id", 0}}, {{"seconds", seconds}}, {{"up", {p.x, p.y}}, {"id", 0}}, {{"frames", 2}}});
  }
  static Game::UIManager& UI() { return *Game::PluginManager::Instance()->UI; }
  static bool Exists(const std::string& f) { return Game::StorageManager::IsFileExist(f); }
  void Answer(const std::string& label) {
    TapUI(std::string(Game::DialogScreen::kObjectName) + "/Dim/Card/" + Game::DialogScreen::kButtonPrefix + label);
    Frames(2);
  }
};

TEST_F(CustomRoomTest, ATapOpensTheRoomInBuildModeAndItKeepsWhatTheChildPutIn) {
  OpenRoomChoice();
  TapUI("RoomChoiceCanvas/CustomRoom2");
  ASSERT_TRUE(WaitScene("SceneCreator"));
  EXPECT_TRUE(Room()->IsCreateMode());
  WaitGrid();
  Press("Category_Decorative");
  ASSERT_EQ(Shown().at(0), "ToyTeddy");
  PullOut(0, {-3, -7});
  EXPECT_EQ(AllNamed("ToyTeddy").size(), 1u);
  Back();
  ASSERT_TRUE(WaitScene("RoomChoice"));
  EXPECT_TRUE(Exists("custom_rooms/Room2.json"));
  TapUI("RoomChoiceCanvas/CustomRoom2");
  ASSERT_TRUE(WaitScene("SceneCreator"));
  EXPECT_EQ(AllNamed("ToyTeddy").size(), 1u);
}

TEST_F(CustomRoomTest, AHoldAsksOnceWhetherToResetAndOnlyYesDeletesTheRoomsFiles) {
  OpenRoomChoice();
  ASSERT_TRUE(Game::StorageManager::Write("custom_rooms/Room1.json", R"({"items":[]})"));
  ASSERT_TRUE(Game::StorageManager::Write("custom_rooms/Room1.png", "picture"));
  const int open = UI().openDialogCount();

  // Shorter than the long press: a click, nothing asked.
  Hold("RoomChoiceCanvas/CustomRoom1", 0.5);
  EXPECT_EQ(UI().openDialogCount(), open);
  ASSERT_TRUE(WaitScene("SceneCreator"));
  Back();
  ASSERT_TRUE(WaitScene("RoomChoice"));

  // Held on well past 1.2 s: asked once, and the room does not open.
  Hold("RoomChoiceCanvas/CustomRoom1", 3.0);
  EXPECT_EQ(UI().openDialogCount(), open + 1);
  EXPECT_EQ(log.Count("Do you want to reset this room?"), 1);
  Seconds(1);
  EXPECT_EQ(ActiveScene(), "RoomChoice");
  Answer("Cancel");
  EXPECT_EQ(UI().openDialogCount(), open);
  EXPECT_TRUE(Exists("custom_rooms/Room1.json"));
  EXPECT_TRUE(Exists("custom_rooms/Room1.png"));

  Hold("RoomChoiceCanvas/CustomRoom1", 1.5);
  Answer("Yes");
  EXPECT_FALSE(Exists("custom_rooms/Room1.json"));
  EXPECT_FALSE(Exists("custom_rooms/Room1.png"));
  // A room never opened has nothing to delete, and says nothing about it.
  Hold("RoomChoiceCanvas/CustomRoom3", 1.5);
  Answer("Yes");
  EXPECT_FALSE(Exists("custom_rooms/Room3.json"));
  EXPECT_EQ(ActiveScene(), "RoomChoice");
}

TEST_F(CustomRoomTest, ATapReportedFromAnotherThreadIsAnsweredOnTheMainThreadAndStrayLabelsAreIgnored) {
  OpenRoomChoice();
  const std::thread::id main = std::this_thread::get_id();
  std::vector<int> answers;
  std::thread::id answeredOn;
  UI().showDialog("Velloran", "Question", {"Yes", "No"}, [&](int i) {
    answers.push_back(i);
    answeredOn = std::this_thread::get_id();
  });
  // The title's text and a label of no button are no answer.
  UI().Callback().onButtonTapped("Velloran");
  UI().Callback().onButtonTapped("Maybe");
  Frames(2);
  EXPECT_TRUE(answers.empty());
  std::thread plugin([] { Game::PluginManager::Instance()->UI->Callback().onButtonTapped("No"); });
  plugin.join();
  EXPECT_TRUE(answers.empty());  // not on the plug-in's thread
  Frames(2);
  EXPECT_EQ(answers, std::vector<int>{1});
  EXPECT_EQ(answeredOn, main);
  EXPECT_FALSE(engine::ScriptRunner::FindActive(Game::DialogScreen::kObjectName));
}

}  // namespace
