// Popup screens: one current screen at a time under the game manager's canvas;
// the back and camera buttons are set aside while any screen is open.
#include <gtest/gtest.h>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/screens/SettingMenu.h"
#include "foundation/screens/SimpleScreen.h"
#include "foundation/screens/UIScreen.h"
#include "foundation/screenshot/ScreenShotCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {

// Runs the screen manager inside the booted app, using a test screen that logs its calls in order
// to this shared list and counts its updates. The tests check who is current, the order of exit
// and enter, and what becomes of the back and camera buttons. Setup empties the list before each
// test, so an expected log holds that test's calls alone.
std::vector<std::string> g_calls;

class CountingScreen : public Game::UIScreen {
  ENGINE_COMPONENT(CountingScreen)
 public:
  void Init() override { g_calls.push_back(GetName() + ".Init"); }
  void UIUpdate() override { ++ticks; }
  void OnEnter(UIScreen* previous) override {
    g_calls.push_back(GetName() + ".OnEnter(" + (previous ? previous->GetName() : "none") + ")");
  }
  void OnExit(UIScreen* next) override {
    g_calls.push_back(GetName() + ".OnExit(" + (next ? next->GetName() : "none") + ")");
    // The base exit removes the screen, so leaving this call out would keep old screens alive.
    // Logging comes first, while the name is still there to read.
    UIScreen::OnExit(next);
  }
  int ticks = 0;
};

class PopupTest : public AppShellTest {
 protected:
  void SetUp() override {
    AppShellTest::SetUp();
    g_calls.clear();
    BootToTownMap();
  }
  CountingScreen* Make(const std::string& name) {
    // Built straight under the canvas instead of through LoadScreen. The expected logs hold no
    // Init entry, so setting a screen does not initialise it.
    auto* o = engine::SceneObject::CreateUI(name, gm()->GetComponentInChildren<engine::Canvas>()->transform());
    return o->AddComponent<CountingScreen>();
  }
  Game::ScreenShotCamera* cam() const { return gm()->GetScreenShotCamera(); }
};

TEST_F(PopupTest, SettingTheSameScreenTwiceEntersOnce) {
  CountingScreen* a = Make("A");
  Game::ScreenManager::SetScreen(a);
  Game::ScreenManager::SetScreen(a);
  EXPECT_EQ(g_calls, std::vector<std::string>{"A.OnEnter(none)"});
  Frames(3);
  // One update per frame: setting the screen twice must not make it tick twice.
  EXPECT_EQ(a->ticks, 3);
}

TEST_F(PopupTest, SwitchingExitsTheOldBeforeEnteringTheNewAndLeavesTheButtonsAlone) {
  // Hidden beforehand, so that a showing button after the first SetScreen proves the manager
  // changed it.
  gm()->ToggleBackButtonVisibility(Core::Palette::State::Hidden);
  CountingScreen* a = Make("A");
  CountingScreen* b = Make("B");
  // A raw pointer would not tell that the screen is gone; this reference turns false once it is
  // destroyed.
  engine::Ref<CountingScreen> aRef(a);
  Game::ScreenManager::SetScreen(a);
  EXPECT_TRUE(gm()->IsBackButtonShowing());
  // NA marks a change from outside. It must survive the switch from A to B, which shows that
  // buttons are touched when the first screen opens, not when one replaces another.
  gm()->ToggleBackButtonVisibility(Core::Palette::State::NA);  // someone else moved it meanwhile
  Game::ScreenManager::SetScreen(b);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.OnEnter(none)", "A.OnExit(B)", "B.OnEnter(A)"}));
  EXPECT_EQ(gm()->isBackButtonShowing, Core::Palette::State::NA);
  Frames(1);
  EXPECT_FALSE(aRef);  // the default exit removes the screen
}

TEST_F(PopupTest, TheDefaultBackClosesTheScreenAndRestoresTheButtons) {
  // The back button returns to hidden in both cases. The camera button starts visible in both, yet
  // comes back only for GAME_SCENE; with NONE it stays hidden.
  struct Case { Game::SceneType type; bool cameraBack; } cases[] = {
      {Game::SceneType::GAME_SCENE, true}, {Game::SceneType::NONE, false}};
  for (const auto& c : cases) {
    Game::GameManager::CurrentSceneType = c.type;
    gm()->ToggleBackButtonVisibility(Core::Palette::State::Hidden);
    cam()->ToggleButtonVisibility(Core::Palette::State::Visible);
    Game::ScreenManager::SetScreen(Make("A"));
    EXPECT_TRUE(gm()->IsBackButtonShowing());
    EXPECT_FALSE(cam()->IsButtonShowing());
    EXPECT_TRUE(Game::ScreenManager::OnBack());
    EXPECT_EQ(Game::ScreenManager::Current(), nullptr);
    EXPECT_FALSE(gm()->IsBackButtonShowing());
    EXPECT_EQ(cam()->IsButtonShowing(), c.cameraBack);
    // Has to be off after closing, in time for the next pass of the loop, which opens a first
    // screen again.
    EXPECT_FALSE(Game::ScreenManager::FirstScreenLoaded);
  }
}

TEST_F(PopupTest, ALoadedScreenIsNotCurrentUntilSetAndUnknownNamesGiveNone) {
  EXPECT_EQ(Game::ScreenManager::LoadScreen("NoSuchScreen"), nullptr);
  Game::UIScreen* settings = Game::ScreenManager::LoadScreen("SettingMenu");
  ASSERT_NE(dynamic_cast<Game::SettingMenu*>(settings), nullptr);
  // Made under the persistent canvas, beneath its other children.
  EXPECT_EQ(settings->transform()->parent(), gm()->GetComponentInChildren<engine::Canvas>()->transform());
  EXPECT_EQ(settings->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(Game::ScreenManager::Current(), nullptr);
  // Going back reports false because a loaded screen that was never set does not count as open.
  EXPECT_FALSE(Game::ScreenManager::OnBack());
  // Its close button closes it once it is shown.
  Game::ScreenManager::SetScreen(settings);
  // The cast is unchecked, relying on the SettingMenu check above.
  static_cast<Game::SimpleScreen*>(settings)->closeButton->Press();
  EXPECT_EQ(Game::ScreenManager::Current(), nullptr);
  // Every registered name makes a screen.
  for (const char* name : {"SettingMenu", "GameUpdate", "Feedback", "RateUS", "ExitScreen", "PermissionScreen",
                           "BuildingEditScreen", "PhotoWindowScreen", "ChooseCharacterScreen", "CharacterSave",
                           "CharacterResetScreen"}) {
    Game::UIScreen* s = Game::ScreenManager::LoadScreen(name);
    ASSERT_NE(s, nullptr) << name;
    // Removed at once so the loaded screens do not pile up under the canvas.
    engine::Destroy(s->gameObject());
  }
}

}  // namespace
