/*
 * Runs the home screen from a start-up coroutine and from the clicks and string messages that
 * follow. Start-up applies the stored volume and starts the music fade, then after half a second
 * asks for consent if needed and starts the endless button animations, which OnDestroy has to
 * kill. Play reaches StartGame from a click, a message or LoadTutorial, and ends in OutTransition,
 * which waits briefly and loads sceneName. References to scene objects are tested before use,
 * since they may be unset or destroyed during a wait.
 */
#include "app/navigation/HomeScreenPlayBtn.h"

#include <algorithm>

#include "foundation/GameManager.h"
#include "foundation/config/PP_JSONHelper.h"
#include "app/navigation/SelectionScenePlayBtn.h"
#include "foundation/screens/GameUpdateScreen.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/screens/SimpleScreen.h"
#include "foundation/storage/StorageManager.h"
#include "creators/character/CharacterCreatorInteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/gates/ConsentDialog.h"
#include "services/plugin/PluginManager.h"

namespace Game::inline App {

namespace {
void Show(engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* p = o.get()) p->SetActive(on);
}

engine::SequencePtr AttentionLoop(engine::Transform* t, float rotationSign, float interval, float delay) {
  auto s = engine::Tweens::Sequence();
  s->Append(engine::DOPunchScale(t, {0.15f, 0.15f, 0.15f}, 0.7f, 2, 1.0f)->SetEase(engine::Ease::OutQuad));
  // Joined to the scale punch, so both start together and the longer one, 1.0 s, sets the moving
  // part. With an interval of 2 a pass takes 3 s; with 4 it takes 5 s.
  s->Join(engine::DOPunchRotation(t, {0, 0, 25.0f * rotationSign}, 1.0f, 3, 0.75f)->SetEase(engine::Ease::InQuad));
  s->AppendInterval(interval);
  // A loop count of -1 repeats forever, so the caller must keep the returned sequence and kill it.
  s->SetLoops(-1, engine::LoopType::Restart)->SetDelay(delay);
  return s;
}
}  // namespace

void HomeScreenPlayBtn::Start() { StartCoroutine(StartRoutine()); }

engine::Routine HomeScreenPlayBtn::StartRoutine() {
  if (engine::SceneObject* panel = settingsButtons.get()) {
    settingAnim = panel->GetComponent<engine::Animator>();
    panel->SetActive(true);
  }
  UpdateSoundButtons();
  InitMoreApps();
  if (audioSource) StartCoroutine(StartFade(audioSource, 1, 1));
  co_await engine::Wait::Seconds(0.5);
  // The dialog is requested without a callback and is not awaited, so the button animations start
  // whether or not it has been answered.
  if (!ConsentDialog::IsConsentAgreed()) PluginManager::Instance()->UI->showConsentDialog(nullptr);
  AnimatePlayAndShopButton();
  co_await engine::Wait::NextFrame();
}

void HomeScreenPlayBtn::OnDestroy() {
  // Null if the object is destroyed before StartRoutine's half-second wait ends, or if the button
  // is not set.
  if (playSequence) playSequence->Kill();
  if (ccSequence) ccSequence->Kill();
}

void HomeScreenPlayBtn::OnPointerClick(engine::PointerEventData& /*e*/) { StartGame(); }

void HomeScreenPlayBtn::StartGame() {
  Show(settingsButtons, false);
  StartCoroutine(OutTransition());
}

engine::Routine HomeScreenPlayBtn::OutTransition() {
  MoreAppsThumb& thumbs = *PluginManager::Instance()->MoreAppsThumb;
  // This coroutine is held by the plugin manager's thumbnails, not by this component, so it is
  // stopped explicitly before the scene changes.
  if (thumbs.moreAppsCoroutine) thumbs.moreAppsCoroutine.Stop();
  co_await engine::Wait::Seconds(kPlayDelay);
  nlohmann::json config = nlohmann::json::object();
  PP_JSONHelper::SetNextSceneType(config, SceneType::SCENE_SELECTION);
  PP_JSONHelper::SetSceneIDName(config, sceneName);
  GameManager::LoadScene(sceneName, config);
}

void HomeScreenPlayBtn::OpenCharacterCreator() {
  AnalyticsManager::Builder(EventName::SceneOpened).Add(ParameterName::Category_01, "CC opened from home scene").Send();
  GameManager::LoadScene(CharacterCreatorInteractiveSystem::kSceneName, CharacterCreatorInteractiveSystem::MakeConfig());
}

void HomeScreenPlayBtn::OnButtonClick(const std::string& command) {
  if (command == "open settings") {
    OpenSettings();
  } else if (command == "close settings") {
    CloseSettings();
  } else if (command == "update consent") {
    if (GameManager* gm = GameManager::Find()) gm->UpdateConsent();
    CloseSettings();
  } else if (command == "reset pelk") {
    ResetPelkWorld();
  } else if (command.rfind("http", 0) == 0) {
    // The dialog may answer after this call has returned, so the lambda keeps its own copy instead
    // of the reference. The branch matched only the first four letters, so IsWebLink makes the
    // final decision once the gate is passed.
    const std::string link = command;
    PluginManager::Instance()->UI->ShowParentalDialog([link](bool passed) {
      if (!passed) return;
      if (IsWebLink(link)) engine::Application::OpenURL(link);
      else engine::Log::Warning("Not a web link, not opened: " + link);
    });
  }
}

void HomeScreenPlayBtn::OpenSettings() {
  if (UIScreen* s = ScreenManager::LoadScreen("SettingMenu")) ScreenManager::SetScreen(s);
}

void HomeScreenPlayBtn::CloseSettings() {
  // StartRoutine may not have found the animator yet, so the lookup is tried again here.
  if (!settingAnim)
    if (engine::SceneObject* panel = settingsButtons.get()) settingAnim = panel->GetComponent<engine::Animator>();
  if (engine::Animator* a = settingAnim.get()) a->Play("SettingButtonOffAnim");
}

// Resets nothing itself: it closes the settings panel and brings up the "GameUpdate" screen.
void HomeScreenPlayBtn::ResetPelkWorld() {
  UIScreen* loaded = ScreenManager::LoadScreen("GameUpdate");
  CloseSettings();
  // The cast gives null for a missing screen or one of another type, so no other kind of screen is
  // shown from here.
  ScreenManager::SetScreen(dynamic_cast<GameUpdateScreen*>(loaded));
  // A screen of another type has been loaded but not shown, so its object is destroyed instead of
  // being left in the scene.
  if (loaded && !dynamic_cast<GameUpdateScreen*>(loaded)) engine::Destroy(loaded->gameObject());
}

void HomeScreenPlayBtn::LoadFeedBackPanel() {
  PluginManager::Instance()->UI->ShowParentalDialog([](bool passed) {
    if (!passed) return;
    if (UIScreen* s = ScreenManager::LoadScreen("Feedback")) ScreenManager::SetScreen(s);
  });
}

void HomeScreenPlayBtn::LoadTutorial() {
  // Runs before StartGame so that the tutorial's state has changed by the time the next scene
  // loads. Without a GameManager this is a plain play.
  if (GameManager* gm = GameManager::Find()) gm->ReplayTutorial(false);
  StartGame();
}

void HomeScreenPlayBtn::InitMoreApps() {
  engine::SceneObject* content = content_scroll.get();
  engine::SceneObject* canvas = contentCanvas.get();
  // The thumbnails need both the scroll content and its canvas; with either one unset, none are
  // requested.
  if (!content || !canvas) return;
  engine::Component* canvasComponent = canvas->GetComponent<engine::Component>();
  PluginManager::Instance()->MoreAppsThumb->DisplayMoreAppsThumb_Scroll(content->transform(), canvasComponent);
}

void HomeScreenPlayBtn::ToggleSound() {
  // The volume works as a switch: any non-zero value becomes 0, and 0 becomes 1.
  GameManager::SetGlobalVolume(GameManager::GlobalVolume() != 0 ? 0 : 1);
  UpdateSoundButtons();
}

void HomeScreenPlayBtn::UpdateSoundButtons() {
  // Reads the global volume instead of taking a parameter, so start-up and ToggleSound share one
  // path. The listener is set even when there is no button to redraw.
  const int volume = GameManager::GlobalVolume();
  engine::AudioListener::SetVolume(static_cast<float>(volume));
  if (engine::SceneObject* button = musicButton.get())
    if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(volume != 0 ? musicOnSprite : musicOffSprite);
}

engine::Routine HomeScreenPlayBtn::StartFade(engine::Ref<engine::AudioSource> source, float duration, float targetVolume) {
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    // Looked up on each frame because the source may be destroyed during the wait. Fading to 1
    // over 1 s, half a second in gives 0.2 + 0.5 * 0.8 = 0.6.
    if (engine::AudioSource* s = source.get())
      s->SetVolume(kFadeStartVolume + std::clamp(elapsed / duration, 0.0f, 1.0f) * (targetVolume - kFadeStartVolume));
    co_await engine::Wait::NextFrame();
  }
  // Needed for a duration of zero or less, where the loop never runs.
  if (engine::AudioSource* s = source.get()) s->SetVolume(targetVolume);
}

void HomeScreenPlayBtn::AnimatePlayAndShopButton() {
  engine::Transform* cc = ccButton.get();
  engine::Transform* play = playButton.get();
  if (cc) {
    // Switched on here, so a button that is inactive in the scene appears only after the start-up
    // wait.
    cc->gameObject()->SetActive(true);
    // The tilt is opposite to the play button's and the delay is 4 s against its 2 s, so the two
    // do not start together.
    ccSequence = AttentionLoop(cc, -1, 2, 4);
  }
  if (play) playSequence = AttentionLoop(play, 1, 4, 2);
}

bool HomeScreenPlayBtn::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  // Matches method names as plain strings, so a renamed method must keep its string or its senders
  // must change too. Only OnButtonClick uses the argument.
  if (method == "StartGame") StartGame();
  else if (method == "OpenCharacterCreator") OpenCharacterCreator();
  else if (method == "OnButtonClick") OnButtonClick(arg.stringParameter);
  else if (method == "ToggleSound") ToggleSound();
  else if (method == "LoadFeedBackPanel") LoadFeedBackPanel();
  else if (method == "LoadTutorial") LoadTutorial();
  else return false;
  return true;
}

void HomeScreenPlayBtn::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("sceneName", sceneName);
  f.ref("playButton", playButton);
  f.ref("ccButton", ccButton);
  f.ref("settingsButtons", settingsButtons);
  f.ref("audioSource", audioSource);
  f.ref("musicButton", musicButton);
  f.asset("musicOnSprite", musicOnSprite);
  f.asset("musicOffSprite", musicOffSprite);
  f.ref("content_scroll", content_scroll);
  f.ref("contentCanvas", contentCanvas);
}

}  // namespace Game::App
