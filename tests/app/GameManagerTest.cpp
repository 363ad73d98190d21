// The game manager's own pieces: quit analytics, the back button's slide,
// interstitial requests, and the data-reset gate after an update.
#include <gtest/gtest.h>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/GameUpdater.h"
#include "foundation/storage/StorageManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

// Drives the game manager and updater inside the app shell fixture, moving engine time by frames
// or seconds and then reading back what they left behind: analytics events, log lines,
// preferences, save files and object state. The manager comes from GetOrCreate, or from the booted
// town map where the back button is needed. The play times are static members, so the quit test
// sets them without touching the instance. The reset test runs two updaters in turn over the same
// preferences and storage, so what the first one records affects the second.
TEST_F(AppShellTest, QuitSendsTheTimePlayedBucketsOfBothTowns) {
  // Each bucket includes its lower bound: 9.99 still counts as under 10 minutes, 10 opens "10 -
  // 20", and 50 already reads "more than 50".
  struct Case { double premade, custom; const char* a; const char* b; } cases[] = {
      {0, 0, "PreMade < 10 minutes", "Custom < 10 minutes"},
      {9.99, 10, "PreMade < 10 minutes", "Custom 10 - 20 minutes"},
      {20, 39.5, "PreMade 20 - 30 minutes", "Custom 30 - 40 minutes"},
      {49.9, 50, "PreMade 40 - 50 minutes", "Custom more than 50 minutes"},
  };
  Game::GameManager* manager = Game::GameManager::GetOrCreate();
  ASSERT_EQ(manager, Game::GameManager::GetOrCreate());  // made once, then found
  for (const auto& c : cases) {
    // Without this, events from earlier cases would pile up and the count of two below would fail
    // from the second case on.
    events.clear();
    Game::GameManager::preMadeTime = c.premade;
    Game::GameManager::buildTime = c.custom;
    engine::World::Get().SendApplicationQuit();
    EXPECT_EQ(EventTexts("Time_Played"), (std::vector<std::string>{c.a, c.b}));
    ASSERT_EQ(EventsNamed("Time_Played").size(), 2u);
    EXPECT_EQ(EventsNamed("Time_Played")[0].parameters[0].name, "Total_Session_Time");
  }
}

TEST_F(AppShellTest, ASecondGameManagerRemovesItself) {
  Game::GameManager* first = Game::GameManager::GetOrCreate();
  // Held through a Ref, not a raw pointer, because the component is expected to be destroyed and
  // the Ref then tests false.
  engine::Ref<Game::GameManager> second = engine::SceneObject::Create("Copy")->AddComponent<Game::GameManager>();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Game::GameManager::Find(), first);
}

TEST_F(AppShellTest, TheBackButtonSlidesTowardItsTargetWithoutOvershooting) {
  BootToTownMap();
  Game::GameManager* manager = gm();
  auto* rt = manager->backBtnRectTransform.get();
  ASSERT_NE(rt, nullptr);
  manager->ToggleBackButtonVisibility(Core::Palette::State::Hidden);
  EXPECT_FALSE(manager->backButton->interactable());
  manager->visibility = 1;
  Frames(1);
  // Speed is 8 units a second, so one frame of 1/60 s takes visibility from 1 to about 0.867,
  // which puts x at 0.867 * 200 - 100, about 73.3.
  EXPECT_NEAR(manager->visibility, 1 - 8.0f / 60, 1e-4f);
  EXPECT_NEAR(rt->anchoredPosition().x, manager->visibility * 200 - 100, 1e-3f);
  // A long frame lands on the target, not past it.
  engine::World::Get().Step(1.0f);
  EXPECT_FLOAT_EQ(manager->visibility, 0.0f);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, -100.0f);
  manager->ToggleBackButtonVisibility(Core::Palette::State::NA);
  engine::World::Get().Step(1.0f);
  // NA lies one step beyond Hidden: visibility -1 gives -1 * 200 - 100 = -300.
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, -300.0f);
  manager->ToggleBackButtonVisibility(Core::Palette::State::Visible);
  EXPECT_TRUE(manager->backButton->interactable());
}

TEST_F(AppShellTest, AnInterstitialRequestRunsItsActionWhenNoAdIsShown) {
  Game::GameManager* manager = Game::GameManager::GetOrCreate();
  Frames(1);
  const double next = manager->NextInterstitialTime;
  int ran = 0;
  manager->RequestInterstitialAd([&] { ++ran; });
  // No frame passes in between, so the action must run before the request returns.
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(log.Contains("Ads: interstitial Default requested, none shown"));
  // No ad was shown, so the timer did not restart.
  EXPECT_EQ(manager->NextInterstitialTime, next);
  manager->RequestInterstitialAd(nullptr);  // no action is fine too
}

TEST_F(AppShellTest, TheResetGateMarksAFreshInstallAndOffersTheResetAfterAnUpdate) {
  auto make = [&] {
    auto* o = engine::SceneObject::Create("Updater");
    auto* updater = o->AddComponent<Game::GameUpdater>();
    updater->resetPanel = engine::SceneObject::Create("Panel");
    updater->resetPanel->SetActive(false);
    updater->resetAnim = engine::SceneObject::Create("Anim");
    updater->resetAnim->SetActive(false);
    // Panel, animation and version are all set before the first frame runs; the gate compares and
    // stores the version as "v17".
    updater->newAvailableVersion = 17;
    Frames(1);
    return updater;
  };
  Game::GameUpdater* fresh = make();
  EXPECT_EQ(engine::PlayerPrefs::GetString("reset_key"), "v17");
  EXPECT_FALSE(fresh->resetPanel->activeSelf());

  // An older build's saves, and no key.
  engine::PlayerPrefs::DeleteKey("reset_key");
  ASSERT_TRUE(Game::StorageManager::Write("CharacterPalette.json", "{}"));
  ASSERT_TRUE(Game::StorageManager::Write("SystemTabs.json", "{}"));
  ASSERT_TRUE(Game::StorageManager::Write("premade_rooms/Clinic.json", "{}"));
  Game::GameUpdater* updated = make();
  EXPECT_TRUE(updated->resetPanel->activeSelf());
  updated->ResetData();
  EXPECT_FALSE(updated->resetPanel->activeSelf());
  EXPECT_TRUE(updated->resetAnim->activeSelf());
  EXPECT_FALSE(Game::StorageManager::IsFileExist("CharacterPalette.json"));
  EXPECT_TRUE(Game::StorageManager::IsFileExist("premade_rooms/Clinic.json"));  // sub-folders stay
  EXPECT_EQ(engine::PlayerPrefs::GetString("reset_key"), "v17");
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("Version"), 17.0f);
  // The animation object hides itself again within this time.
  Seconds(10.1);
  EXPECT_FALSE(updated->resetAnim->activeSelf());
}

}  // namespace
