// Scene history, back navigation and the scene builder's one-load-at-a-time
// rule, on the real game.
#include <gtest/gtest.h>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "app/navigation/SceneSelectionScreen.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/screenshot/ScreenShotCamera.h"
#include "foundation/sound/SoundManager.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "tutorial/TutorialSystem.h"

namespace {

// An object in a room that keeps the back key (an open palette does that).
class BackKeeper : public Core::IObject {
  ENGINE_COMPONENT(BackKeeper)
 public:
  bool keep = true;
  // Counts the back presses that reach this object, so a test can tell a key taken earlier in the
  // chain (still 0) from one the room passed on.
  int asked = 0;
  void Init() override {}
  void OnReleased() override {}
  // True keeps the key here and the scene stays; false lets the same press go on to the history.
  bool OnBackButton() override {
    ++asked;
    return keep;
  }
};

class NavigationTest : public AppShellTest {
 protected:
  // Leaves two history entries, the town map with the clinic on top. A failed ASSERT in here ends
  // only this helper, not the test that called it.
  void InClinic() {
    BootToTownMap();
    PressPlay();
    Seconds(1);
    ASSERT_TRUE(OpenBuilding("Clinic", "Clinic"));
  }
};

TEST_F(NavigationTest, BackReloadsTheTownMapAndAsksForAnInterstitialOnlyAfter90Seconds) {
  InClinic();
  EXPECT_NEAR(gm()->NextInterstitialTime, 90.0, 0.1);
  // The first back must fall before the 90 second mark, otherwise it would ask for an
  // advertisement and the checks below would test the wrong branch.
  ASSERT_LT(engine::Time::realtimeSinceStartup(), 90.0f);
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  EXPECT_EQ(gm()->HistoryCount(), 1);
  EXPECT_EQ(Game::GameManager::LastSceneType, Game::SceneType::GAME_SCENE);
  // Too early for an advertisement, the town map's configuration still carries the key, set to
  // false. After the later back the key is gone altogether.
  EXPECT_EQ(builder()->currentConfigData, nlohmann::json({{"showInterstitial", false}}));
  EXPECT_FALSE(log.Contains("Inside ShowInterstitialAd"));

  ASSERT_TRUE(OpenBuilding("Clinic", "Clinic"));
  // The jump alone puts the clock past 90 whatever it read before, so the test needs no real
  // waiting.
  engine::Time::Advance(90.0f);  // the child played for a while
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  // Asked for; none could be shown, so the key went and the load went on.
  EXPECT_EQ(log.Count("Inside ShowInterstitialAd"), 1);
  EXPECT_EQ(builder()->currentConfigData, nlohmann::json::object());
  // The history keeps no configuration of its own for the town map.
  EXPECT_TRUE(gm()->historyS.Peek().second.is_null());
}

// Each press is used up by one receiver: preview, popup, room, and last the history. The test
// opens all of them first and then peels them off one press at a time.
TEST_F(NavigationTest, TheBackKeyGoesToThePreviewThePopupAndTheRoomBeforeTheHistory) {
  InClinic();
  Core::InteractiveSystem* room = builder()->sceneDelegate.InteractiveSystem();
  engine::SceneObject* o = engine::SceneObject::Create("Palette", room->gameObject()->scene());
  o->transform()->SetParent(room->transform(), false);
  o->AddComponent<engine::BoxCollider2D>();
  auto* keeper = o->AddComponent<BackKeeper>();
  keeper->SetISystem(room);

  // The preview and the popup are both open before the first press; otherwise their order relative
  // to each other would not be tested.
  gm()->GetScreenShotCamera()->ShowPreview();
  Game::ScreenManager::SetScreen(Game::ScreenManager::LoadScreen("SettingMenu"));

  Back();  // the photo preview
  EXPECT_FALSE(gm()->GetScreenShotCamera()->IsPreviewOpen());
  EXPECT_NE(Game::ScreenManager::Current(), nullptr);
  Back();  // the popup
  EXPECT_EQ(Game::ScreenManager::Current(), nullptr);
  // Two presses have gone by and neither reached the room.
  EXPECT_EQ(keeper->asked, 0);
  Back();  // the room's palette
  EXPECT_EQ(keeper->asked, 1);
  EXPECT_FALSE(Game::SceneBuilder::IsSceneLoading());
  // The keeper is still asked, which takes the count from 1 to 2, but now declines, and that same
  // press starts the load.
  keeper->keep = false;
  Back();  // now the history
  EXPECT_EQ(keeper->asked, 2);
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  EXPECT_EQ(gm()->HistoryCount(), 1);
}

TEST_F(NavigationTest, TheBackKeyLeavesARunningTutorialBeforeTheRoomHearsIt) {
  InClinic();
  Core::InteractiveSystem* room = builder()->sceneDelegate.InteractiveSystem();
  engine::SceneObject* o = engine::SceneObject::Create("Palette", room->gameObject()->scene());
  o->transform()->SetParent(room->transform(), false);
  o->AddComponent<engine::BoxCollider2D>();
  auto* keeper = o->AddComponent<BackKeeper>();
  keeper->SetISystem(room);
  gm()->tutorialSystemPrefab = engine::Assets::Load<engine::Prefab>("prefabs/app/TutorialSystem.json");
  gm()->LoadTutorialSystem();
  // With this flag set the tutorial counts as running and takes the key; the keeper's count of 0
  // below shows that the room is not asked.
  Game::TutorialSystem::Current()->isGameTutorialActive = true;

  Back();
  EXPECT_EQ(keeper->asked, 0);
  EXPECT_EQ(EventTexts("Tutorial_Skipped"), std::vector<std::string>{"Tutorial_Skipped"});
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  EXPECT_EQ(gm()->CurrentTutorialSystem(), nullptr);
  // This way out also lands on the town map, but the serialised history has to begin with
  // HomeScreen.
  EXPECT_EQ(gm()->historyS.ToJson().front()["scene"], "HomeScreen");
}

TEST_F(NavigationTest, BackDuringALoadAndWithOneHistoryEntryDoesNothing) {
  BootToTownMap();
  PressPlay();
  Seconds(1);
  TapObject("Clinic");
  // The back below has to arrive during the load; without this check a load that never started
  // would go unnoticed here.
  ASSERT_TRUE(Game::SceneBuilder::IsSceneLoading());
  gm()->OnBack();
  ASSERT_TRUE(WaitScene("Clinic"));
  EXPECT_EQ(gm()->HistoryCount(), 2);
  // A second request for the scene on top pushes nothing.
  gm()->ChangeStack(std::vector<std::string>{"Clinic"});
  Game::GameManager::LoadScene("Clinic", builder()->currentConfigData);
  ASSERT_TRUE(WaitScene("Clinic"));
  EXPECT_EQ(gm()->HistoryCount(), 1);
  // The clinic is the single entry, so there is nothing below it to go back to.
  gm()->OnBack();
  // Gives a load that was started by mistake time to show itself.
  Seconds(0.5);
  EXPECT_FALSE(Game::SceneBuilder::IsSceneLoading());
  EXPECT_EQ(ActiveScene(), "Clinic");
}

TEST_F(NavigationTest, ALoadRequestedWhileTheLastOneFinishesLeavesTheConfigurationOfTheSceneOnScreen) {
  BootToTownMap();
  PressPlay();
  Seconds(1);
  std::vector<std::string> loaded;
  // Records each finished load by name, so a second load would show as an extra entry even if the
  // clinic ended up on screen again.
  builder()->OnNextSceneLoaded.AddListener([&](const std::string& n) { loaded.push_back(n); });
  TapObject("Clinic");
  // The curtain is gone, the routine is still releasing assets.
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Clinic" && !builder()->currGO; }));
  ASSERT_TRUE(Game::SceneBuilder::IsSceneLoading());
  // The new scene is already active here, but IsSceneLoading is still true, so this request is
  // dropped: neither the configuration nor the history may take anything from it.
  Game::GameManager::LoadScene("PetClinic", {{"sceneId", "premade_rooms/PetClinic"}, {"nextSceneType", "GAME_SCENE"}});
  ASSERT_TRUE(RunUntil([&] { return !Game::SceneBuilder::IsSceneLoading(); }));
  // A request that had been queued rather than dropped would start within this second.
  Seconds(1);
  EXPECT_EQ(ActiveScene(), "Clinic");
  EXPECT_EQ(builder()->currentConfigData["sceneId"], "premade_rooms/Clinic");
  EXPECT_EQ(loaded, std::vector<std::string>{"Clinic"});
  EXPECT_EQ(gm()->historyS.Peek().first, "Clinic");
  EXPECT_EQ(Game::GameManager::CurrentSceneType, Game::SceneType::GAME_SCENE);
}

TEST_F(NavigationTest, TheEffectsPlayerIsOnAgainInEverySceneThatPlaysEffects) {
  InClinic();
  // Taken once and used across the scene change: the same player has to be switched off and on
  // again, not replaced by a new one.
  engine::AudioSource* effects = gm()->soundManager->audioPlayer.get();
  ASSERT_NE(effects, nullptr);
  EXPECT_TRUE(effects->enabled());
  // Leaving a room switches it off for the change...
  Back();
  ASSERT_TRUE(RunUntil([&] { return !effects->enabled(); }, 5));
  // ...and the town map (no scene type of its own) has it back.
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  EXPECT_EQ(Game::GameManager::CurrentSceneType, Game::SceneType::NONE);
  EXPECT_TRUE(effects->enabled());
  // Sounds played on the way here are in the list already, so the check compares the growth by one
  // and not a total.
  const size_t before = gm()->soundManager->played().size();
  gm()->soundManager->PlayOneShot("build subcategory click");
  EXPECT_EQ(gm()->soundManager->played().size(), before + 1);
  EXPECT_TRUE(effects->isPlaying());
}

TEST_F(NavigationTest, ASceneThatIsNotInTheBuildIsRefusedAndTheHistoryKept) {
  BootToTownMap();
  PressPlay();
  Seconds(1);
  Game::GameManager::LoadScene("HatShop", {{"nextSceneType", "GAME_SCENE"}});
  EXPECT_FALSE(Game::SceneBuilder::IsSceneLoading());
  EXPECT_TRUE(log.Contains("Scene HatShop is not in the build"));
  EXPECT_EQ(gm()->HistoryCount(), 1);
  // The request named GAME_SCENE, yet the type is still NONE, so a refused request must not leave
  // its scene type behind.
  EXPECT_EQ(Game::GameManager::CurrentSceneType, Game::SceneType::NONE);
}

TEST_F(NavigationTest, TheTownsDesignerRequestOpensTheDesignerWithTheShopBelowIt) {
  BootToTownMap();
  PressPlay();
  Seconds(1);
  auto* town = engine::ScriptRunner::FindActive("Buildings")->GetComponent<Game::SceneSelectionScreen>();
  ASSERT_NE(town, nullptr);
  // The child has not visited the clothes shop in this test; the request itself puts it under the
  // designer, which is why one back ends there.
  town->LoadObjectCreatorScene("Dress");
  ASSERT_TRUE(WaitScene("ObjectCreator"));
  Back();
  ASSERT_TRUE(WaitScene("ClothesShop"));
}

TEST_F(NavigationTest, ARefusedBackKeepsTheHistory) {
  BootToTownMap();
  PressPlay();
  Seconds(1);
  // The road goes as usual: into a room and back out again.
  ASSERT_TRUE(OpenBuilding("Clinic", "Clinic"));
  EXPECT_EQ(gm()->HistoryCount(), 2);
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  EXPECT_EQ(gm()->HistoryCount(), 1);
  // A back whose scene below is refused keeps the history too.
  gm()->ChangeStack(std::vector<std::string>{"HatShop", "LevelSelectionScene"});
  // ChangeStack lists the bottom entry first, so this back aims at HatShop, which is not in the
  // build. The top entry may only go once the scene below is accepted; otherwise the history would
  // no longer match the screen.
  Back();
  EXPECT_FALSE(Game::SceneBuilder::IsSceneLoading());
  EXPECT_EQ(gm()->HistoryCount(), 2);
  EXPECT_EQ(gm()->historyS.Peek().first, "LevelSelectionScene");
}

TEST_F(NavigationTest, VisitMinutesAddUpInTheTotalsOfTheirTown) {
  // The minutes pick the label (5 lies in 3 to 7, 12 in 7 to 15), and the slot picks which total
  // grows.
  struct Case {
    const char* slot;
    double minutes;
    const char* visitLabel;
    bool premade;
  } cases[] = {
      {"premade_rooms/", 5, "3 - 7 mins : ", true},
      {"custom_rooms/", 12, "7 - 15 mins : ", false},
  };
  BootToTownMap();
  PressPlay();
  Seconds(1);
  for (const auto& c : cases) {
    const std::string id = std::string(c.slot) + "Clinic";
    ASSERT_TRUE(Game::GameManager::LoadScene(
        "Clinic", {{"sceneId", id}, {"slotID", c.slot}, {"playMode", true}, {"nextSceneType", "GAME_SCENE"}}));
    ASSERT_TRUE(WaitScene("Clinic"));
    // The child has been here a while.
    Core::InteractiveSystem::gameStartTime -= c.minutes * 60;
    // Leaving the room closes the visit. Its start was moved back by 300 s in the first case and
    // 720 s in the second, so no real time has to pass.
    Back();
    ASSERT_TRUE(WaitScene("LevelSelectionScene"));
    ASSERT_FALSE(EventTexts("Time_Played").empty());
    EXPECT_EQ(EventTexts("Time_Played").back(), c.visitLabel + id);
  }
  // The tolerance of 0.1 minutes allows 6 seconds for the loads and frames the test itself runs.
  EXPECT_NEAR(Game::GameManager::preMadeTime, 5, 0.1);
  EXPECT_NEAR(Game::GameManager::buildTime, 12, 0.1);
  // Drops the two visit events so that the list below holds the quit summary alone: 5 minutes are
  // under 10, and 12 lie between 10 and 20.
  events.clear();
  gm()->OnApplicationQuit();
  EXPECT_EQ(EventTexts("Time_Played"), (std::vector<std::string>{"PreMade < 10 minutes", "Custom 10 - 20 minutes"}));
}

}  // namespace
