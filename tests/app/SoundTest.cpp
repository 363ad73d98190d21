// Sound effects share one player (a new one cuts the last off), scene music
// cross-fades, ads mute everything, and UI buttons click by their tag.
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "app/GameRegistration.h"
#include "foundation/sound/SoundDataScriptable.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/UIButtonSoundTag.h"
#include "foundation/sound/UIGlobalSoundListener.h"
#include "foundation/sound/UISoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdsHandler.h"

namespace {

// Checks what the sound code makes audible: one-shot effects, scene music fades, muting around ads
// and clicks on UI buttons. The base fixture builds a manager with its own player and loads the
// sound table; the UI fixture adds a canvas with two stacked rectangles. Tests act by direct
// calls, events or pointer input, and step frames where a fade or a clip has to run. They then
// read the outcome from the engine, as clip names in the audio history, the state of a source or
// the listener's volume.
class SoundTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameComponents();
    // Preferences are static, so they are read afresh here; a Global_volume set by one test must
    // not reach the next.
    engine::PlayerPrefs::Reload();
    auto* o = engine::SceneObject::Create("GameManager");
    player = o->AddComponent<engine::AudioSource>();
    player->SetPlayOnAwake(false);
    sounds = o->AddComponent<Game::SoundManager>();
    sounds->soundDataScriptable = engine::Assets::Load<Game::SoundDataScriptable>("tables/app/SoundData.json");
    // A fatal failure during set-up makes gtest skip the test body, so the tests use the table
    // without checking it.
    ASSERT_NE(sounds->soundDataScriptable, nullptr);
  }
  // Gives clip names in playing order, not the ids that were asked for: "splash chime" shows up
  // here as "chime".
  std::vector<std::string> Heard() const {
    std::vector<std::string> out;
    for (const auto& r : engine::Audio::History()) out.push_back(r.clipName);
    return out;
  }
  // The GameManager object owns both components. The ad test destroys that object, and neither
  // pointer may be used afterwards.
  engine::AudioSource* player = nullptr;
  Game::SoundManager* sounds = nullptr;
};

TEST_F(SoundTest, TwoEffectsInOneFramePlayOnlyTheSecond) {
  sounds->PlayOneShot("splash chime");  // the longer one
  sounds->PlayOneShot("button click");
  // played() holds the requested ids, while the history shows the clips they resolved to.
  EXPECT_EQ(sounds->played(), (std::vector<std::string>{"splash chime", "button click"}));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"chime", "click"}));
  // The click is a blip; once it is over nothing sounds, so the chime was cut.
  testing_support::StepFrames(12);
  EXPECT_FALSE(player->isPlaying());
}

// The town's and the rooms' music loops run a minute or more before they
// repeat, so they do not tire a listening parent.
TEST_F(SoundTest, TheSceneMusicLoopsForAMinuteOrMore) {
  for (const char* id : {"music town", "music room", "music clinic"}) {
    std::shared_ptr<engine::AudioClip> clip = sounds->GetAudioClip(id);
    // The length check dereferences the clip, so a missing id has to end the test here.
    ASSERT_NE(clip, nullptr) << id;
    EXPECT_GE(clip->length(), 60.0f) << id;
  }
}

TEST_F(SoundTest, MissingSoundsAreSilenceAndTheCacheIsPerScene) {
  sounds->PlayOneShot("");
  sounds->PlayOneShot("no such sound");
  sounds->audioDisabled = true;
  sounds->PlayOneShot("button click");
  sounds->audioDisabled = false;
  // One check covers three refusals: an empty id, an unknown id and a known id while audio is
  // disabled.
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(sounds->GetAudioClip(""), nullptr);
  ASSERT_NE(sounds->GetAudioClip("button click"), nullptr);
  EXPECT_EQ(sounds->soundsDictionary.count("button click"), 1u);
  // The failed request above left no entry behind; only clips that were found are cached.
  EXPECT_EQ(sounds->soundsDictionary.count("no such sound"), 0u);
  sounds->Init();
  EXPECT_TRUE(sounds->soundsDictionary.empty());
  // A switched-off player stays silent (and says nothing about it).
  sounds->ToggleAudioSource(false);
  // audioDisabled is false again by now, so this silence comes from the switched-off source alone.
  sounds->PlayOneShot("button click");
  EXPECT_TRUE(Heard().empty());
}

TEST_F(SoundTest, ChangingMusicDuringAFadeFinishesThatFadeFirst) {
  auto* scene = engine::SceneObject::Create("Room")->AddComponent<engine::AudioSource>();
  auto a = engine::AudioClip::Create("a", 10), b = engine::AudioClip::Create("b", 10), c = engine::AudioClip::Create("c", 10);
  scene->SetClip(a);
  scene->SetVolume(0.5f);
  scene->SetLoop(true);
  scene->Play();
  sounds->SetSceneAudioPlayer(scene);
  sounds->ChangeBgAudio(b, 1.0f);
  // Stops partway through the one-second fade, while the old clip is still in and its volume is on
  // the way down.
  testing_support::StepFrames(30);
  EXPECT_EQ(scene->clip(), a);
  EXPECT_LT(scene->volume(), 0.5f);
  sounds->ChangeBgAudio(c, 1.0f);
  // The first fade finished at once: b is in, at full music volume, and is
  // what the next reset returns to.
  EXPECT_EQ(sounds->defaultSceneAudioClip, a);
  testing_support::StepFrames(1);
  EXPECT_EQ(scene->clip(), b);
  testing_support::StepFrames(130);
  EXPECT_EQ(scene->clip(), c);
  // The target is the 0.5 set before the first fade, not the lower volume the source had when the
  // second change interrupted it.
  EXPECT_NEAR(scene->volume(), 0.5f, 1e-3f);
  // The reset goes back to a, the clip the room began with, although both b and c have played
  // since.
  sounds->ResetSceneAudioToDefault(0.2f);
  testing_support::StepFrames(40);
  EXPECT_EQ(scene->clip(), a);
}

TEST_F(SoundTest, ResettingMusicThatWasNeverChangedKeepsTheRoomsMusic) {
  auto a = engine::AudioClip::Create("a", 10), b = engine::AudioClip::Create("b", 10);
  auto* first = engine::SceneObject::Create("First")->AddComponent<engine::AudioSource>();
  first->SetClip(a);
  first->Play();
  sounds->SetSceneAudioPlayer(first);
  sounds->ChangeBgAudio(b, 0.1f);
  testing_support::StepFrames(30);
  // The next room starts with its own music; leaving build mode there keeps it.
  auto* next = engine::SceneObject::Create("Next")->AddComponent<engine::AudioSource>();
  next->SetClip(b);
  next->Play();
  sounds->SetSceneAudioPlayer(next);
  // Had the first room's default survived the switch of players, this reset would fade a into the
  // second room.
  sounds->ResetSceneAudioToDefault(0.1f);
  testing_support::StepFrames(30);
  EXPECT_EQ(next->clip(), b);
  EXPECT_TRUE(next->isPlaying());
}

TEST_F(SoundTest, AnAdMutesEverythingUntilItClosesToTheStoredVolume) {
  for (int stored : {1, 0}) {
    engine::PlayerPrefs::SetInt("Global_volume", stored);
    // Starting from 1 separates the two sources of the restored volume: with 0 stored, closing the
    // ad must give 0, not the 1 heard before it.
    engine::AudioListener::SetVolume(1);
    Game::AdsHandler::AdShowEvent.Invoke();
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    Game::AdsHandler::AdCloseEvent.Invoke();
    EXPECT_EQ(engine::AudioListener::volume(), static_cast<float>(stored)) << stored;
  }
  // Once the sound manager is gone it no longer listens.
  engine::DestroyImmediate(sounds->gameObject());
  // The loop ended with the volume at 0, which would look like a mute, so it is raised before the
  // event is sent.
  engine::AudioListener::SetVolume(1);
  Game::AdsHandler::AdShowEvent.Invoke();
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

// A canvas with a lower button and something over it.
class UISoundTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    // Puts the screen centre at {200, 150}, the point the tests press.
    engine::Screen::SetSize(400, 300);
    auto* uiObj = engine::SceneObject::Create("UISound");
    auto* src = uiObj->AddComponent<engine::AudioSource>();
    src->SetPlayOnAwake(false);
    ui = uiObj->AddComponent<Game::UISoundManager>();
    ui->audioSource = src;
    ui->defaultClick = engine::AudioClip::Create("default", 0.1f);
    ui->closeClick = engine::AudioClip::Create("close", 0.1f);
    canvasObj = engine::SceneObject::CreateUI("Canvas", nullptr);
    canvasObj->AddComponent<engine::Canvas>();
    lower = Make("Lower", true);
    // Created after Lower under the same parent, so it is the later sibling and lies on top.
    upper = Make("Upper", false);
    // Lays the rectangles out now, because some tests check a point without stepping a frame
    // first.
    engine::Canvas::ForceUpdateCanvases();
  }
  void TearDown() override {
    // The screen size is global and would otherwise carry over into later tests.
    engine::Screen::SetSize(1280, 720);
    SoundTest::TearDown();
  }
  // A 200 by 200 rectangle around the screen centre spans x 100 to 300 and y 50 to 250, so {200,
  // 150} hits it and {5, 5} misses.
  engine::SceneObject* Make(const char* name, bool button) {
    auto* o = engine::SceneObject::CreateUI(name, canvasObj->transform());
    auto* rt = static_cast<engine::RectTransform*>(o->transform());
    rt->SetSizeDelta({200, 200});
    o->AddComponent<engine::Image>();
    if (button) o->AddComponent<engine::Button>();
    return o;
  }
  Game::UISoundManager* ui = nullptr;
  engine::SceneObject* canvasObj = nullptr;
  engine::SceneObject* lower = nullptr;
  engine::SceneObject* upper = nullptr;
};

TEST_F(UISoundTest, APlainImageOverAButtonLetsTheButtonClick) {
  Game::UIGlobalSoundListener::Check({200, 150});
  EXPECT_EQ(Heard(), std::vector<std::string>{"default"});
}

TEST_F(UISoundTest, TheTopmostButtonDecidesEvenWhenItIsSilent) {
  upper->AddComponent<engine::Button>();
  upper->AddComponent<Game::UIButtonSoundTag>()->buttonType = Game::UISoundManager::UIButtonType::NoSound;
  lower->AddComponent<Game::UIButtonSoundTag>()->buttonType = Game::UISoundManager::UIButtonType::Close;
  Game::UIGlobalSoundListener::Check({200, 150});
  // The silent upper button ends the search; the Close tag beneath it is not consulted.
  EXPECT_TRUE(Heard().empty());
  upper->SetActive(false);
  Game::UIGlobalSoundListener::Check({200, 150});
  EXPECT_EQ(Heard(), std::vector<std::string>{"close"});
  // Off the buttons: nothing.
  Game::UIGlobalSoundListener::Check({5, 5});
  // The history accumulates, so a count still at 1 means the miss added nothing.
  EXPECT_EQ(Heard().size(), 1u);
}

TEST_F(UISoundTest, TheListenerClicksOnThePressOnly) {
  engine::SceneObject::Create("Listener")->AddComponent<Game::UIGlobalSoundListener>();
  engine::Input::PointerDown(0, {200, 150});
  // Holding for several frames would expose a listener that clicks on every frame the pointer is
  // down.
  testing_support::StepFrames(3);
  engine::Input::PointerUp(0, {200, 150});
  testing_support::StepFrames(2);
  EXPECT_EQ(Heard(), std::vector<std::string>{"default"});
}

}  // namespace
