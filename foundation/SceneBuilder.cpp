#include "foundation/SceneBuilder.h"

#include "foundation/GameManager.h"
#include "foundation/SceneTransition.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/screenshot/ScreenShotCamera.h"
#include "foundation/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/InterstitialAdViewer.h"

namespace Game::inline Foundation {

namespace {
engine::Ref<SceneBuilder> g_instance;

ISceneRoot* FirstRoomInLoadedScenes() {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    engine::Scene* s = engine::SceneManager::GetSceneAt(i);
    if (!s || !s->isLoaded()) continue;
    for (engine::SceneObject* root : s->GetRootGameObjects())
      if (auto* room = root->GetComponentInChildren<ISceneRoot>(true)) return room;
  }
  return nullptr;
}

// The scene of this name that a load just made (not the one it replaces).
engine::Scene* NewSceneNamed(const std::string& name, engine::Scene* old) {
  for (int i = engine::SceneManager::sceneCount() - 1; i >= 0; --i) {
    engine::Scene* s = engine::SceneManager::GetSceneAt(i);
    if (s && s != old && s->name() == name && s->isLoaded()) return s;
  }
  return nullptr;
}

SoundManager* Sounds() {
  GameManager* gm = GameManager::Find();
  if (gm && gm->soundManager) return gm->soundManager.get();
  return SoundManager::Instance();
}

ScreenShotCamera* Camera() {
  GameManager* gm = GameManager::Find();
  return gm ? gm->GetScreenShotCamera() : nullptr;
}

engine::AudioSource* MusicOf(ISceneRoot* room) {
  auto* component = dynamic_cast<engine::Component*>(room);
  return component ? component->GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

SceneBuilder* SceneBuilder::Instance() { return g_instance.get(); }

bool SceneBuilder::IsSceneLoading() {
  SceneBuilder* b = g_instance.get();
  return b && (b->starting_ || b->loadingCoroutine.IsRunning());
}

void SceneBuilder::Awake() {
  sceneDelegate.SetRoom(FirstRoomInLoadedScenes());
  if (SceneBuilder* live = g_instance.get(); live && live != this) {
    live->sceneDelegate.sceneId = sceneDelegate.sceneId;
    duplicate_ = true;
    engine::Destroy(gameObject());
    return;
  }
  g_instance = this;
  if (auto* loader = GetComponent<AssetLoader>()) loader->Init();
  gameObject()->DontDestroyOnLoad();
  // A room opened by the builder gets its configuration from the builder,
  // not from its own start-up.
  sceneLoadedListener_ = engine::SceneManager::AddSceneLoaded([this](engine::Scene* s, engine::LoadSceneMode) {
    if (!s || s->name() != loadingScene_ || !IsSceneLoading()) return;
    for (engine::SceneObject* root : s->GetRootGameObjects())
      for (auto* room : root->GetComponentsInChildren<ISceneRoot>(true)) room->SetLoadOnStart(false);
  });
}

void SceneBuilder::OnDestroy() {
  if (duplicate_) return;
  engine::SceneManager::RemoveListener(sceneLoadedListener_);
  if (g_instance.get() == this) g_instance = nullptr;
  engine::RenderModule::SetScreenCovered(false);  // a load cut short leaves no hidden rooms
}

void SceneBuilder::LoadScene(const std::string& sceneName, nlohmann::json configData) {
  if (IsSceneLoading()) return;
  if (!configData.is_object()) configData = nlohmann::json::object();
  loadingScene_ = sceneName;
  starting_ = true;
  loadingCoroutine = StartCoroutine(LoadRoutine(sceneName, std::move(configData)));
  starting_ = false;
}

struct SceneBuilder::Load {
  std::string sceneName;
  nlohmann::json config;
  SceneType oldType = SceneType::NONE;
  SceneType newType = SceneType::NONE;
  engine::Ref<GameManager> gm;
  // The configuration of the scene being left, kept for a failed load.
  nlohmann::json previousConfig;
  ISceneRoot* oldRoom = nullptr;
  engine::Scene* oldScene = nullptr;
  // Null when the new scene could not be loaded.
  engine::Scene* newScene = nullptr;
  // The room on screen once the load is over.
  ISceneRoot* room = nullptr;
};

engine::Routine SceneBuilder::LoadRoutine(std::string sceneName, nlohmann::json config) {
  Load load = LeaveCurrentScene(std::move(sceneName), std::move(config));
  co_await ShowInterstitialIfAsked(load.config);
  SilenceCurrentScene(load);
  co_await BringInLoadingScreen();
  co_await SaveCurrentScene(load);
  co_await LoadNewScene(load);
  if (!load.newScene) {
    StayAfterFailedLoad(load);
  } else {
    co_await UnloadOldScene(load.oldScene);
    co_await ActivateNewScene(load);
  }
  StartCoroutine(ClinicCheckLater());
  co_await RemoveLoadingScreen();
  StartSceneSound(load);
  co_await ReleaseUnusedAssets();
  AnnounceSceneLoaded(load);
  // Back pressed while the room was still coming in: now that the builder
  // is free, it goes back as the key asked.
  // The room is looked up again: the last wait may have seen it go.
  if (ISceneRoot* room = sceneDelegate.Room(); room && room->LoadAbandoned()) StartCoroutine(BackAfterAbandonedLoad());
}

// The scene on screen is being left: its configuration is no longer current.
SceneBuilder::Load SceneBuilder::LeaveCurrentScene(std::string sceneName, nlohmann::json config) {
  Load load;
  load.oldType = GameManager::CurrentSceneType;
  load.newType = PP_JSONHelper::GetNextSceneType(config);
  load.gm = GameManager::Find();
  load.sceneName = std::move(sceneName);
  load.config = std::move(config);
  load.previousConfig = currentConfigData;
  currentConfigData = nullptr;
  load.oldRoom = sceneDelegate.Room();
  if (load.oldType == SceneType::GAME_SCENE) {
    if (load.oldRoom) load.oldRoom->SendAnalyticsEvents();
    if (ScreenShotCamera* cam = Camera()) cam->OnSceneUnload();
  }
  return load;
}

engine::Routine SceneBuilder::ShowInterstitialIfAsked(nlohmann::json& config) {
  if (!PP_JSONHelper::IsTrue(config, "showInterstitial")) co_return;
  InterstitialAdViewer* viewer = nullptr;
  if (AdsHandler::ShowInterstitialAd(AdPlacements::Default, viewer)) {
    if (engine::SceneObject* fake = fakeLoadingPanel.get()) fake->SetActive(true);
    engine::Ref<InterstitialAdViewer> ad(viewer);
    // Named awaiters throughout: GCC 12 destroys a capturing lambda made
    // inside a co_await expression twice.
    auto adOver = engine::Wait::While([ad] { return ad && ad->adLoadState == AdLoadState::Showing; });
    co_await adOver;
    if (GameManager* live = GameManager::Find()) live->ResetInterstitialAdTimer();
  }
  config.erase("showInterstitial");
}

// The screenshot button hides on the way to a menu; the old room's music stops.
void SceneBuilder::SilenceCurrentScene(const Load& load) {
  if (load.newType == SceneType::SCENE_SELECTION || load.newType == SceneType::CHARACTER_CREATOR ||
      load.newType == SceneType::OBJECT_CREATOR)
    if (ScreenShotCamera* cam = Camera()) cam->ToggleButtonVisibility(Core::Palette::State::Hidden);
  if (load.oldType != SceneType::NONE) {
    if (engine::AudioSource* music = MusicOf(load.oldRoom)) music->Stop();
    if (SoundManager* sounds = Sounds()) sounds->ToggleAudioSource(false);
  }
}

engine::Routine SceneBuilder::BringInLoadingScreen() {
  if (LoadingScreenPrefab) {
    if (engine::SceneObject* screen = engine::Instantiate(*LoadingScreenPrefab)) {
      screen->transform()->SetPosition({0, 0, 0});
      currGO = screen->GetComponent<SceneTransition>();
      if (!currGO) engine::Log::Warning("The loading screen template carries no SceneTransition");
    }
  }
  if (SceneTransition* t = currGO.get()) {
    co_await t->OnEnter();
    // The curtain hides the rooms until it goes out: no need to draw them.
    if (currGO) engine::RenderModule::SetScreenCovered(true);
  }
}

engine::Routine SceneBuilder::SaveCurrentScene(Load& load) {
  if (engine::SceneObject* fake = fakeLoadingPanel.get()) fake->SetActive(false);
  load.oldScene = engine::SceneManager::GetActiveScene();
  co_await sceneDelegate.OnSceneUnload();
}

// The new scene comes in beside the old one.
engine::Routine SceneBuilder::LoadNewScene(Load& load) {
  engine::AsyncOp op = engine::SceneManager::LoadSceneAsync(load.sceneName, engine::LoadSceneMode::Additive);
  auto loaded = engine::Wait::Until([op] { return !op || op->isDone; });
  co_await loaded;
  load.newScene = (op && !op->failed) ? NewSceneNamed(load.sceneName, load.oldScene) : nullptr;
}

// Nothing to go to: the scene on screen stays, with its configuration,
// rather than an empty screen.
void SceneBuilder::StayAfterFailedLoad(Load& load) {
  engine::Log::Error("Scene " + load.sceneName + " could not be loaded; staying in " +
                     (load.oldScene ? load.oldScene->name() : std::string("the current scene")));
  if (GameManager* live = load.gm.get()) live->RestoreHistoryAfterFailedLoad();
  GameManager::CurrentSceneType = load.oldType;
  load.config = load.previousConfig;
  if (load.oldScene) load.sceneName = load.oldScene->name();
}

engine::Routine SceneBuilder::UnloadOldScene(engine::Scene* oldScene) {
  if (!oldScene || oldScene == engine::SceneManager::PersistentScene()) co_return;
  engine::AsyncOp unload = engine::SceneManager::UnloadSceneAsync(oldScene);
  auto unloaded = engine::Wait::Until([unload] { return !unload || unload->isDone; });
  co_await unloaded;
}

// The new scene takes over and gets its configuration.
engine::Routine SceneBuilder::ActivateNewScene(Load& load) {
  engine::SceneManager::SetActiveScene(load.newScene);
  sceneDelegate.SetRoom(FetchObjectFromScene<ISceneRoot>(load.newScene));
  co_await sceneDelegate.OnSceneLoaded(load.config);
}

engine::Routine SceneBuilder::RemoveLoadingScreen() {
  engine::RenderModule::SetScreenCovered(false);
  if (SceneTransition* t = currGO.get()) {
    co_await t->OnExit();
    engine::Destroy(t->gameObject());
  }
  currGO = nullptr;
}

// Music and effects for the scene now on screen.
void SceneBuilder::StartSceneSound(Load& load) {
  load.room = sceneDelegate.Room();
  if (GameManager::CurrentSceneType != SceneType::NONE)
    if (engine::AudioSource* music = MusicOf(load.room)) music->Play();
  if (GameManager::CurrentSceneType == SceneType::GAME_SCENE)
    if (ScreenShotCamera* cam = Camera()) cam->SetUpScreenShotCamera(load.room);
  // Every scene plays effects (the town map and the creators too).
  if (SoundManager* sounds = Sounds()) sounds->ToggleAudioSource(true);
}

// Assets nothing uses any more go, a frame before the load is announced.
engine::Routine SceneBuilder::ReleaseUnusedAssets() {
  engine::Assets::UnloadUnused();
  co_await engine::Wait::NextFrame();
}

void SceneBuilder::AnnounceSceneLoaded(const Load& load) {
  currentConfigData = load.config;
  OnNextSceneLoaded.Invoke(load.sceneName);
}

engine::Routine SceneBuilder::BackAfterAbandonedLoad() {
  co_await engine::Wait::NextFrame();
  if (GameManager* gm = GameManager::Find()) gm->OnBack();
}

engine::Routine SceneBuilder::ClinicCheckLater() {
  co_await engine::Wait::Seconds(2.0);
  CheckIsClinicScene();
}

void SceneBuilder::CheckIsClinicScene() {
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  if (!active || active->name() != "Clinic") return;
  if (ClinicOpened) ClinicOpened();
}

void SceneBuilder::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("sceneId", sceneDelegate.sceneId);
  f.ref("fakeLoadingPanel", fakeLoadingPanel);
  f.asset("LoadingScreenPrefab", LoadingScreenPrefab);
}

}  // namespace Game::Foundation