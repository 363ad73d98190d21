/*
 * Carries the game from the splash to the next scene in three ways. SkipVideo funnels its signals
 * into LoadNextScene, which starts one coroutine; that coroutine waits for
 * isSplashAnimationCompleted and then loads through GameManager. SplashScreen waits for the
 * consent event and loads through the engine's scene manager, while SplashScreenLegacy needs only
 * a delay. The consent listeners live from OnEnable to OnDisable, so a disabled component no
 * longer reacts to that event.
 */
#include "app/navigation/SkipVideo.h"

#include "foundation/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsHandler.h"
#include "services/localization/LocalizationManager.h"

namespace Game::inline App {

// --- SkipVideo ---------------------------------------------------------------------------

void SkipVideo::OnEnable() { consentListener_ = AdsHandler::OnConsentStatusSet.AddListener([this] { PlayIntroVideo(); }); }

void SkipVideo::OnDisable() {
  AdsHandler::OnConsentStatusSet.RemoveListener(consentListener_);
  consentListener_ = 0;
}

void SkipVideo::Start() {
  if (engine::SceneObject* b = skipButton.get()) b->SetActive(false);
}

// The flag is set before LoadNextScene because the wait may already be running: the call then
// returns at once and the flag alone releases the coroutine. No other method of the class sets it.
void SkipVideo::AnimationEndReached() {
  isSplashAnimationCompleted = true;
  LoadNextScene();
}

void SkipVideo::PlayIntroVideo() { LoadNextScene(); }

void SkipVideo::LoadNextScene() {
  // The first signal starts the hand-over; every later one finds it started.
  if (started_) return;
  started_ = true;
  coroutine = StartCoroutine(LoadGameScene());
}

// NextLevel, EndReached and the consent event bring the hand-over only as far as this wait; the
// load itself still needs the end of the animation.
engine::Routine SkipVideo::LoadGameScene() {
  co_await engine::Wait::Until([this] { return isSplashAnimationCompleted; });
  // The manager has to exist before LoadScene is called. The history holds the target scene as its
  // sole entry, so no splash scene is left in it to go back to.
  GameManager::GetOrCreate();
  SceneStack history;
  history.Push(kNextScene);
  GameManager::LoadScene(kNextScene, nullptr, std::move(history));
}

void SkipVideo::NextLevel() {
  if (!started_) LoadNextScene();
}

void SkipVideo::EndReached() {
  engine::Log::Info("Loading HomeScene");
  LoadNextScene();
}

engine::Routine SkipVideo::PlayIntroVideoCoroutine() {
  co_await engine::Wait::NextFrame();
  if (engine::Text* t = skipText.get()) t->SetText(NewLocalizationManager::GetLocalizedText("skip", "Skip"));
  co_await engine::Wait::Seconds(4.0);
  if (engine::SceneObject* b = skipButton.get()) b->SetActive(true);
}

engine::Routine SkipVideo::LoadSceneAsync() {
  engine::AsyncOp op = engine::SceneManager::LoadSceneAsync(kNextScene, engine::LoadSceneMode::Single);
  // A null operation skips the loop and goes straight to hiding the panel.
  while (op && !op->isDone) {
    if (engine::SceneObject* p = loadingPanel.get()) p->SetActive(true);
    co_await engine::Wait::NextFrame();
  }
  if (engine::SceneObject* p = loadingPanel.get()) p->SetActive(false);
}

bool SkipVideo::ReceiveMessage(const std::string& method, const engine::MessageArg& /*arg*/) {
  if (method == "AnimationEndReached") AnimationEndReached();
  else if (method == "NextLevel") NextLevel();
  else if (method == "PlayIntroVideo") PlayIntroVideo();
  else return false;
  return true;
}

void SkipVideo::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("loadingPanel", loadingPanel);
  f.ref("skipText", skipText);
  f.ref("skipButton", skipButton);
}

// --- SplashScreen -------------------------------------------------------------------------

void SplashScreen::OnEnable() { consentListener_ = AdsHandler::OnConsentStatusSet.AddListener([this] { StartVideo(); }); }

void SplashScreen::OnDisable() {
  AdsHandler::OnConsentStatusSet.RemoveListener(consentListener_);
  consentListener_ = 0;
}

void SplashScreen::StartVideo() {
  if (engine::SceneObject* p = loadingPanel.get()) p->SetActive(false);
  // A Single load unloads the scene this object came from. The object has to outlive that, so that
  // LoadSceneAsync can still hide the panel and then destroy it.
  gameObject()->DontDestroyOnLoad();
  // Without a video player the intro is over as soon as it starts.
  EndReached();
}

void SplashScreen::EndReached() {
  engine::Log::Info("HomeSceneController");
  engine::Log::Info("Loading Intro Video");
  StartCoroutine(LoadSceneAsync());
}

engine::Routine SplashScreen::LoadSceneAsync() {
  engine::AsyncOp op = engine::SceneManager::LoadSceneAsync(nextScene, engine::LoadSceneMode::Single);
  if (engine::SceneObject* p = loadingPanel.get()) p->SetActive(true);
  // The predicate holds its own copy of the handle, and a null one counts as finished, so a load
  // that could not start does not leave the coroutine waiting forever.
  auto loaded = engine::Wait::Until([op] { return !op || op->isDone; });  // named: see SceneBuilder
  co_await loaded;
  if (engine::SceneObject* p = loadingPanel.get()) p->SetActive(false);
  engine::Destroy(gameObject());
}

void SplashScreen::LateUpdate() {
  if (exit) engine::Application::Quit();
}

void SplashScreen::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("exit", exit);
  f.ref("loadingPanel", loadingPanel);
  f("nextScene", nextScene);
}

// --- SplashScreenLegacy -------------------------------------------------------------------

void SplashScreenLegacy::Start() { StartCoroutine(LoadSceneCoroutine()); }

engine::Routine SplashScreenLegacy::LoadSceneCoroutine() {
  co_await engine::Wait::Seconds(loadingDelay);
  engine::SceneManager::LoadSceneAsync(nextScene, engine::LoadSceneMode::Single);
}

void SplashScreenLegacy::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("loadingDelay", loadingDelay);
  f("nextScene", nextScene);
}

}  // namespace Game::App
