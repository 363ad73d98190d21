// The home scene on the real game: play opens the town map a fifth of a
// second after the settings panel hides, the tutorial replay forgets the
// tutorial's room and progress, and the sound toggle flips the volume.
#include <gtest/gtest.h>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "app/navigation/HomeScreenPlayBtn.h"
#include "app/ui/FadeInOutScroll.h"
#include "engine/ui/Text.h"
#include "foundation/storage/StorageManager.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class HomeScreenTest : public AppShellTest {
 protected:
  // Home lies below the town map once the tutorial or a shortcut rebuilt the history.
  // A parent has accepted the terms before, so no consent popup covers it.
  void OpenHome() {
    engine::PlayerPrefs::SetString("CONSENT_AGREEMENT", "2026-01-01 00:00:00");
    BootToTownMap();
    ASSERT_TRUE(Game::GameManager::LoadScene("HomeScreen", {{"nextSceneType", "PRE_SCENE_SELECTION"}}));
    ASSERT_TRUE(WaitScene("HomeScreen"));
  }
  Game::HomeScreenPlayBtn* Home() const {
    engine::SceneObject* o = engine::ScriptRunner::FindActive("HomeController");
    return o ? o->GetComponent<Game::HomeScreenPlayBtn>() : nullptr;
  }
};

TEST_F(HomeScreenTest, MusicFadesInAndPlayOpensTheTownMapAFifthOfASecondLater) {
  OpenHome();
  Game::HomeScreenPlayBtn* home = Home();
  ASSERT_NE(home, nullptr);
  Seconds(1.2);
  EXPECT_FLOAT_EQ(home->audioSource->volume(), 1.0f);

  TapUI("PlayButton");
  EXPECT_FALSE(home->settingsButtons->activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(Game::SceneBuilder::IsSceneLoading());
  EXPECT_EQ(ActiveScene(), "HomeScreen");
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  EXPECT_EQ(builder()->currentConfigData.value("nextSceneType", ""), "SCENE_SELECTION");
  EXPECT_EQ(builder()->currentConfigData.value("sceneId", ""), "LevelSelectionScene");
}

class TutorialReplayTest : public HomeScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TutorialReplayTest, ForgetsTheTutorialsRoomAndProgressAndStartsItOnTheTownMap) {
  const bool saved = GetParam();
  if (saved) ASSERT_TRUE(Game::StorageManager::Write(Game::HomeScreenPlayBtn::kTutorialSave, R"({"items":[]})"));
  engine::PlayerPrefs::SetString(Game::GameManager::TutorialStateKey, "Finished");
  OpenHome();
  ASSERT_EQ(gm()->CurrentTutorialSystem(), nullptr);

  TapUI("TutorialButton");
  // The child's own apartment is gone (a packaged empty one stays to open next).
  EXPECT_FALSE(engine::FileUtil::Exists(Game::StorageManager::ExternalLocation() + Game::HomeScreenPlayBtn::kTutorialSave));
  EXPECT_EQ(engine::PlayerPrefs::GetString(Game::GameManager::TutorialStateKey, "?"), "");
  EXPECT_NE(gm()->CurrentTutorialSystem(), nullptr);
  EXPECT_EQ(EventTexts("Tutorial_Replayed"), std::vector<std::string>{"Tutorial_Replayed"});
  EXPECT_TRUE(WaitScene("LevelSelectionScene"));
}

INSTANTIATE_TEST_SUITE_P(Save, TutorialReplayTest, ::testing::Bool());

TEST_F(HomeScreenTest, TheSoundToggleFlipsTheVolumeAndItsPicture) {
  OpenHome();
  Game::HomeScreenPlayBtn* home = Home();
  auto* image = home->musicButton->GetComponent<engine::Image>();
  ASSERT_EQ(Game::GameManager::GlobalVolume(), 1);
  TapUI("SoundButton");
  EXPECT_EQ(Game::GameManager::GlobalVolume(), 0);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_EQ(image->sprite(), home->musicOffSprite);
  TapUI("SoundButton");
  EXPECT_EQ(Game::GameManager::GlobalVolume(), 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_EQ(image->sprite(), home->musicOnSprite);
}

}  // namespace

// The carousel in the home screen's corner shows what the town holds: it
// steps on by itself while nobody touches it, a tap steps it on, a swipe to
// the right steps it back, and a touch holds the automatic steps off.
TEST_F(HomeScreenTest, TheCarouselStepsOnByItselfAndFollowsTapsAndSwipes) {
  OpenHome();
  engine::SceneObject* o = engine::ScriptRunner::FindActive("WhatToPlay");
  ASSERT_NE(o, nullptr);
  auto* carousel = o->GetComponent<Game::FadeInOutScroll>();
  ASSERT_NE(carousel, nullptr);
  ASSERT_EQ(carousel->panelLength, 4);
  EXPECT_EQ(carousel->currentIndex, 0);
  EXPECT_EQ(carousel->displayText->text(), carousel->displayData[0].GetDisplayText());
  EXPECT_EQ(carousel->displayText->text(), "Cure the patients ") << "the label is the panel's own text";
  auto waitFor = [&](int index, double seconds) {
    for (double t = 0; t < seconds && carousel->currentIndex != index; t += 0.1) Seconds(0.1);
    return carousel->currentIndex == index;
  };
  EXPECT_TRUE(waitFor(1, carousel->autoScrollInterval + 1)) << "on by itself";

  TapUI("WhatToPlay");
  EXPECT_EQ(carousel->currentIndex, 2) << "a tap steps on";
  Seconds(0.5);
  EXPECT_EQ(carousel->displayImage->sprite(), carousel->displayData[2].displayImage);
  EXPECT_FLOAT_EQ(carousel->displayImage->color().a, 1.0f) << "faded in";
  ASSERT_EQ(carousel->selectedPage->parent(), carousel->unselectedPageTransforms[2]->transform());

  auto* rt = dynamic_cast<engine::RectTransform*>(o->transform());
  const engine::Rect r = rt->worldRect();
  const float y = r.y + r.height / 2;
  nlohmann::json swipe = nlohmann::json::array({{{"down", {r.x + r.width * 0.3f, y}}, {"id", 0}}});
  for (float f : {0.4f, 0.5f, 0.6f, 0.7f}) {
    swipe.push_back({{"frames", 1}});
    swipe.push_back({{"move", {r.x + r.width * f, y}}, {"id", 0}});
  }
  swipe.push_back({{"up", {r.x + r.width * 0.7f, y}}, {"id", 0}});
  Run(swipe);
  EXPECT_EQ(carousel->currentIndex, 1) << "a swipe to the right steps back";
  Seconds(carousel->autoScrollTouchDelay - 0.5);
  EXPECT_EQ(carousel->currentIndex, 1) << "held off just after a touch";
}
