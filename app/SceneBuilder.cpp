#include "app/SceneBuilder.h"

#include "app/GameManager.h"
#include "app/SceneTransition.h"
#include "app/assets/AssetLoader.h"
#include "app/config/PP_JSONHelper.h"
#include "app/screenshot/ScreenShotCamera.h"
#include "app/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/InterstitialAdViewer.h"

namespace Game {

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
  GameManager* gm = GameManager::instance();
  if (gm && gm->soundManager) return gm->soundManager.get();
  return SoundManager::Instance();
}

ScreenShotCamera* Camera() {
  GameManager* gm = GameManager::instance();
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

engine::Routine SceneBuilder::LoadRoutine(std::string sceneName, nlohmann::json config) {
  const SceneType oldType = GameManager::CurrentSceneType;
  const SceneType newType = PP_JSONHelper::GetNextSceneType(config);
  engine::Ref<GameManager> gm(GameManager::instance());

  // 1-2. The scene on screen is being left.
  const nlohmann::json previousConfig = currentConfigData;
  currentConfigData = nullptr;
  ISceneRoot* oldRoom = sceneDelegate.Room();
  if (oldType == SceneType::GAME_SCENE) {
    if (oldRoom) oldRoom->SendAnalyticsEvents();
    if (ScreenShotCamera* cam = Camera()) cam->OnSceneUnload();
  }

  // 3. An interstitial, when asked for.
  if (PP_JSONHelper::IsTrue(config, "showInterstitial")) {
    InterstitialAdViewer* viewer = nullptr;
    if (AdsHandler::ShowInterstitialAd(AdPlacements::Default, viewer)) {
      if (engine::SceneObject* fake = fakeLoadingPanel.get()) fake->SetActive(true);
      engine::Ref<InterstitialAdViewer> ad(viewer);
      // Named awaiters throughout: GCC 12 destroys a capturing lambda made
      // inside a co_await expression twice.
      auto adOver = engine::Wait::While([ad] { return ad && ad->adLoadState == AdLoadState::Showing; });
      co_await adOver;
      if (GameManager* live = GameManager::instance()) live->ResetInterstitialAdTimer();
    }
    config.erase("showInterstitial");
  }

  // 4-5.
  if (newType == SceneType::SCENE_SELECTION || newType == SceneType::CHARACTER_CREATOR ||
      newType == SceneType::OBJECT_CREATOR)
    if (ScreenShotCamera* cam = Camera()) cam->ToggleButtonVisibility(Core::Palette::State::Hidden);
  if (oldType != SceneType::NONE) {
    if (engine::AudioSource* music = MusicOf(oldRoom)) music->Stop();
    if (SoundManager* sounds = Sounds()) sounds->ToggleAudioSource(false);
  }

  // 6. The loading screen comes in.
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

  // 7. The old room saves itself.
  if (engine::SceneObject* fake = fakeLoadingPanel.get()) fake->SetActive(false);
  engine::Scene* oldScene = engine::SceneManager::GetActiveScene();
  co_await sceneDelegate.OnSceneUnload();

  // 8. The new scene, beside the old one.
  engine::AsyncOp load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  auto loaded = engine::Wait::Until([load] { return !load || load->isDone; });
  co_await loaded;
  engine::Scene* newScene = (load && !load->failed) ? NewSceneNamed(sceneName, oldScene) : nullptr;
  const bool failed = newScene == nullptr;

  if (failed) {
    // Nothing to go to: the scene on screen stays, with its configuration,
    // rather than an empty screen.
    engine::Log::Error("Scene " + sceneName + " could not be loaded; staying in " +
                       (oldScene ? oldScene->name() : std::string("the current scene")));
    if (GameManager* live = gm.get()) live->RestoreHistoryAfterFailedLoad();
    GameManager::CurrentSceneType = oldType;
    config = previousConfig;
    if (oldScene) sceneName = oldScene->name();
  } else {
    // 9. The old one goes.
    if (oldScene && oldScene != engine::SceneManager::PersistentScene()) {
      engine::AsyncOp unload = engine::SceneManager::UnloadSceneAsync(oldScene);
      auto unloaded = engine::Wait::Until([unload] { return !unload || unload->isDone; });
      co_await unloaded;
    }
    // 10. The new scene takes over and gets its configuration.
    engine::SceneManager::SetActiveScene(newScene);
    sceneDelegate.SetRoom(FetchObjectFromScene<ISceneRoot>(newScene));
    co_await sceneDelegate.OnSceneLoaded(config);
  }

  // 11-12. The loading screen goes out.
  StartCoroutine(ClinicCheckLater());
  engine::RenderModule::SetScreenCovered(false);
  if (SceneTransition* t = currGO.get()) {
    co_await t->OnExit();
    engine::Destroy(t->gameObject());
  }
  currGO = nullptr;

  // 13. Music and effects for the new scene.
  ISceneRoot* room = sceneDelegate.Room();
  if (GameManager::CurrentSceneType != SceneType::NONE)
    if (engine::AudioSource* music = MusicOf(room)) music->Play();
  if (GameManager::CurrentSceneType == SceneType::GAME_SCENE)
    if (ScreenShotCamera* cam = Camera()) cam->SetUpScreenShotCamera(room);
  // Every scene plays effects (the town map and the creators too).
  if (SoundManager* sounds = Sounds()) sounds->ToggleAudioSource(true);

  // 14. Assets nothing uses any more.
  engine::Assets::UnloadUnused();
  co_await engine::Wait::NextFrame();

  // 15.
  currentConfigData = config;
  OnNextSceneLoaded.Invoke(sceneName);
  // Back pressed while the room was still coming in: now that the builder
  // is free, it goes back as the key asked.
  if (room && room->LoadAbandoned()) StartCoroutine(BackAfterAbandonedLoad());
}

engine::Routine SceneBuilder::BackAfterAbandonedLoad() {
  co_await engine::Wait::NextFrame();
  if (GameManager* gm = GameManager::instance()) gm->OnBack();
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

}  // namespace Game
