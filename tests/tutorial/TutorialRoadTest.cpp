// The tutorial on the real game, played as a child plays it: the replay
// command, every step's highlighted control tapped or its object dragged,
// to the completion panel; a skip and the back key at any step.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/storage/StorageManager.h"
#include "tutorial/IOTutorialWrapper.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialSystem.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/CreatorSystemHandler.h"
#include "creators/scene/IETrash.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteMask.h"

namespace {

std::vector<std::string> HistoryNames(Game::GameManager* gm) {
  std::vector<std::string> names;
  for (const auto& entry : gm->historyS.ToJson()) names.push_back(entry.value("scene", ""));
  return names;
}

// The copy of the highlight that the trash step puts on the dustbin, or null.
engine::SceneObject* TrashHighlight() {
  Core::InteractiveSystem* room = Core::InteractiveSystem::Current();
  auto* build = room ? room->Handler<Game::CreatorSystemHandler>() : nullptr;
  if (!build || !build->trash) return nullptr;
  for (engine::Transform* c : build->trash->transform()->children())
    if (c->gameObject()->GetComponent<engine::SpriteMask>()) return c->gameObject();
  return nullptr;
}

TEST_F(TutorialTest, TheReplayCommandForgetsTheApartmentAndStartsOneTutorialOnTheTownMap) {
  ASSERT_TRUE(Game::StorageManager::Write(Game::GameManager::kTutorialSave, R"({"items":[],"played":true})"));
  engine::PlayerPrefs::SetString(Game::TutorialStateKey, "Completed");
  Replay();
  // The child's apartment is gone; the packaged empty one is what opens next.
  EXPECT_EQ(Game::StorageManager::ReadNow(Game::GameManager::kTutorialSave, "").find("played"), std::string::npos);
  EXPECT_EQ(engine::PlayerPrefs::GetString(Game::TutorialStateKey, "?"), "");
  Game::TutorialSystem* first = Tutorial();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(EventTexts("Tutorial_Replayed"), std::vector<std::string>{"Tutorial_Replayed"});
  // The town map is opened again a fifth of a second later.
  Seconds(0.15);
  EXPECT_FALSE(Game::SceneBuilder::IsSceneLoading());
  ASSERT_TRUE(RunUntil([] { return Game::SceneBuilder::IsSceneLoading(); }, 1));
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  EXPECT_EQ(builder()->currentConfigData.value("sceneId", ""), "LevelSelectionScene");
  ASSERT_TRUE(AtStep(1));

  // A second replay while it runs makes no second tutorial.
  gm()->ReplayTutorial(false);
  Frames(2);
  EXPECT_EQ(Tutorial(), first);
  EXPECT_EQ(dynamic_cast<Game::TutorialSystem*>(gm()->CurrentTutorialSystem()), first);
}

TEST_F(TutorialTest, ANewChildFinishesTheWholeTutorialFromTheReplayCommandToTheCompletionPanel) {
  Replay();
  for (size_t n = 1; n <= 19; ++n) {
    if (n == 4) {
      // The create-mode button takes no tap before its highlight has grown.
      ASSERT_TRUE(RunUntil([&] { return StepsRun() == 4; }));
      Frames(2);
      TapObject("PlayBuildToggle");
      EXPECT_FALSE(Room()->IsCreateMode());
      EXPECT_FALSE(Step()->IsPerformed);
    }
    ASSERT_TRUE(AtStep(n)) << "step " << n << " never showed; " << StepsRun() << " ran";
    EXPECT_EQ(Step()->eventName, StepOrder()[n - 1]);
    if (n == 6) {
      // Holding the table hides the hand and lifts the dimming; letting go
      // completes the step.
      const engine::Vector2 from = ScreenOf("Thumb_TutorialTable"), to = ScreenOfCamera({-5, -2});
      engine::Input::PointerDown(0, from);
      for (int i = 1; i <= 30; ++i) {
        engine::Input::PointerMove(0, engine::Vector2::Lerp(from, to, i / 30.0f));
        Frames(1);
      }
      EXPECT_FALSE(HandShown());
      EXPECT_FLOAT_EQ(DimAlpha(), 0.0f);
      Frames(10);
      engine::Input::PointerUp(0, to);
      Frames(2);
      continue;
    }
    if (n == 19) {
      auto* last = Step();
      // A tap while the panel grows does nothing.
      Seconds(0.5);
      EXPECT_FALSE(last->IsPerformed);
    }
    Perform(n);
    if (n == 7) {
      // The placed table stays put for the rest of build mode.
      Game::TutorialSystem* t = Tutorial();
      ASSERT_TRUE(t->table);
      EXPECT_FALSE(t->table->MainCollider()->enabled());
    }
  }
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  EXPECT_EQ(EventTexts("Tutorial_Completed"), std::vector<std::string>{"Tutorial_Completed"});
  EXPECT_EQ(engine::PlayerPrefs::GetString(Game::TutorialStateKey, ""), "Completed");
  EXPECT_EQ(Tutorial(), nullptr);
  EXPECT_EQ(gm()->CurrentTutorialSystem(), nullptr);
  EXPECT_EQ(HistoryNames(gm()).front(), "HomeScreen");
  // The apartment keeps the table and the floor paper, not the tutorial's character.
  const std::string saved = Game::StorageManager::ReadNow(Game::GameManager::kTutorialSave, "");
  EXPECT_NE(saved.find("TutorialTable"), std::string::npos);
  EXPECT_EQ(saved.find("TutorialChair"), std::string::npos);
  EXPECT_EQ(saved.find("TutorialKid"), std::string::npos);
  // And the town map leads on: back goes to the home screen.
  Back();
  EXPECT_TRUE(WaitScene("HomeScreen"));
}

TEST_F(TutorialTest, TheTrashHighlightGoesSixTenthsOfASecondAfterTheChairIsThrownAway) {
  PlayTo(14);
  ASSERT_NE(TrashHighlight(), nullptr);
  Perform(14);
  ASSERT_TRUE(RunUntil([&] { return StepsRun() == 15; }, 5));
  Seconds(0.3);
  EXPECT_NE(TrashHighlight(), nullptr);
  Seconds(0.4);
  EXPECT_EQ(TrashHighlight(), nullptr);
  EXPECT_FALSE(Tutorial()->chair);
}

// Every step has a way out: the back key, and the skip button.
class TutorialWayOutTest : public TutorialTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(TutorialWayOutTest, LeavesForTheTownMapWithTheHomeScreenBelow) {
  const auto [n, skip] = GetParam();
  PlayTo(static_cast<size_t>(n));
  Game::TutorialSystem* t = Tutorial();
  engine::Ref<engine::Transform> hand = t->handTransform.get();
  if (skip) TapUI("TutorialSkipButton (Clone)");
  else Back();
  EXPECT_EQ(EventTexts("Tutorial_Skipped"), std::vector<std::string>{"Tutorial_Skipped"});
  // The step's exit ran: its hand is put away.
  EXPECT_TRUE(!hand || !hand->gameObject()->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetString(Game::TutorialStateKey, ""), "Completed");
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  EXPECT_EQ(Tutorial(), nullptr);
  EXPECT_FALSE(Game::GameManager::IsTutorialModeActive());
  EXPECT_EQ(HistoryNames(gm()).front(), "HomeScreen");
  EXPECT_EQ(engine::ScriptRunner::FindActive("TutorialSkipButton (Clone)"), nullptr);
  // No step starts again, and the town's buildings open their own rooms.
  EXPECT_EQ(engine::ScriptRunner::FindActive("TutorialSlot"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BackOnEveryStep, TutorialWayOutTest,
                         ::testing::Combine(::testing::Range(1, 20), ::testing::Values(false)));
INSTANTIATE_TEST_SUITE_P(SkipHalfWayAndAtTheEnds, TutorialWayOutTest,
                         ::testing::Combine(::testing::Values(1, 6, 10, 14, 19), ::testing::Values(true)));

}  // namespace

namespace {

// The old town map has no tutorial slot: the first step points at the
// apartment building and waits for its scene, then the room's steps follow.
TEST_F(TutorialTest, OnTheOldTownMapTheApartmentBuildingLeadsIntoTheRoomSteps) {
  BootToTownMap();
  gm()->ReplayTutorial(false);
  ASSERT_TRUE(Game::GameManager::LoadScene("TestOldTownMap", {{"nextSceneType", "SCENE_SELECTION"}}));
  ASSERT_TRUE(WaitScene("TestOldTownMap"));
  ASSERT_TRUE(AtStep(1));
  EXPECT_EQ(Step()->eventName, "SceneOpen");
  // Only the apartment building takes the tap.
  TapObject("Clinic");
  Seconds(0.5);
  EXPECT_EQ(ActiveScene(), "TestOldTownMap");
  TapObject("Mansion02");
  ASSERT_TRUE(WaitScene("Mansion02"));
  EXPECT_EQ(builder()->currentConfigData.value("sceneId", ""), "Apartment_Tutorial");
  ASSERT_TRUE(RunUntil([&] { return StepsRun() == 2; }, 5));
  EXPECT_EQ(Tutorial()->StepsRun(), (std::vector<std::string>{"SceneOpen", "CreatorPaletteTap"}));
  // Back still leaves it from there.
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  EXPECT_EQ(Tutorial(), nullptr);
}

}  // namespace
