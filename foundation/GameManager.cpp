/*
 * Runs the game's shell from one object that outlives scene changes. Awake settles which instance
 * is live and wires up services and screens; Update then handles the back key, slides the back
 * button and ticks the screens. Scene changes go through LoadScene, which keeps a history stack
 * whose top is the current scene, and OnBack offers each press to the layers above the scene
 * before it steps down that stack. The rest keeps tutorial, town map, ad timing and back button
 * state, much of it read through static methods that look up the live instance.
 */
#include "foundation/GameManager.h"

#include "foundation/ISceneRoot.h"
#include "foundation/ITownMap.h"
#include "foundation/ITutorialSystem.h"
#include "foundation/SceneBuilder.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/screens/UIScreen.h"
#include "foundation/screenshot/ScreenShotCamera.h"
#include "foundation/storage/StorageManager.h"
#include "foundation/sound/SoundManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/InterstitialAdViewer.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/plugin/PluginManager.h"
#include "services/plugin/PluginResources.h"

namespace Game::inline Foundation {

namespace {
// The live instance. Static methods go through it and must cope with null, as there is none before
// Awake or after OnDestroy.
engine::Ref<GameManager> g_instance;

double Now() { return static_cast<double>(engine::Time::realtimeSinceStartup()); }

// What the app services reach of the shell: its popup screens, its
// persistent canvas and a few facts of the game.
class ShellForServices : public PluginHost {
 public:
  engine::Component* LoadScreen(const std::string& name) override { return ScreenManager::LoadScreen(name); }
  // The services know screens only as components; one that is not a UIScreen arrives here as null.
  void SetScreen(engine::Component* screen) override { ScreenManager::SetScreen(dynamic_cast<UIScreen*>(screen)); }
  engine::Component* CurrentScreen() override { return ScreenManager::Current(); }
  engine::Transform* OverlayParent() override {
    GameManager* gm = GameManager::Find();
    // The true makes the search take in inactive children as well, as in Awake.
    engine::Canvas* canvas = gm ? gm->GetComponentInChildren<engine::Canvas>(true) : nullptr;
    return canvas ? canvas->transform() : nullptr;
  }
  bool IsTutorialModeActive() override { return GameManager::IsTutorialModeActive(); }
  bool IsRateUsDialogPopped() override {
    GameManager* gm = GameManager::Find();
    return gm && gm->isRateUsDialogPopped;
  }
  void SetRateUsDialogPopped() override {
    if (GameManager* gm = GameManager::Find()) gm->isRateUsDialogPopped = true;
  }
  void SetInputBlocked(bool blocked) override {
    GameManager* gm = GameManager::Find();
    if (gm && gm->inputBlocker) gm->inputBlocker->SetActive(blocked);
  }
};
// Has static lifetime because PluginManager is handed its address. It holds no state and looks up
// the GameManager on each call.
ShellForServices g_shellForServices;
}  // namespace

GameManager* GameManager::Find() { return g_instance.get(); }

GameManager* GameManager::GetOrCreate() {
  if (GameManager* live = g_instance.get()) return live;
  engine::SceneObject* o = engine::SceneObject::Create("GameManager");
  return o->AddComponent<GameManager>();
}

// --- lifecycle ---------------------------------------------------------------------------

void GameManager::Awake() {
  // These two settings come before the duplicate check, so a second instance merely sets the same
  // values again.
  engine::Application::SetTargetFrameRate(60);
  engine::Application::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  if (GameManager* live = g_instance.get(); live && live != this) {
    // Start, Update and OnApplicationQuit test this flag, so a duplicate that is still being
    // called does no work.
    duplicate_ = true;
    engine::Destroy(gameObject());
    return;
  }
  // Must be set before ShowBackButton below, which finds the button through g_instance and would
  // otherwise do nothing.
  g_instance = this;
  gameObject()->DontDestroyOnLoad();
  // The host goes in before Init, so the services have it from their first step.
  PluginManager::Instance()->SetHost(&g_shellForServices);
  PluginManager::Instance()->Init(this, GetComponent<PluginResources>());
  historyS = SceneStack();
  if (engine::Button* b = backButton.get()) backBtnRectTransform = dynamic_cast<engine::RectTransform*>(b->transform());
  engine::Log::Info("instance.historyS.Count: " + std::to_string(historyS.Count()));
  ShowBackButton(historyS.Count() > 1);
  engine::AudioListener::SetVolume(static_cast<float>(GlobalVolume()));
  // An authored reference wins; otherwise the one on this object is used.
  if (!soundManager) soundManager = GetComponent<SoundManager>();
  if (ScreenManager* screens = screenManager.get())
    screens->Init(GetComponentInChildren<engine::Canvas>(true));
  LastSceneType = SceneType::INTRO_SCENE;
  CurrentSceneType = SceneType::NONE;
}

void GameManager::Start() {
  if (duplicate_) return;
  StartCoroutine(StartRoutine());
}

// Sets the first ad time and remembers the button's authored sprite for ResetBackButtonVisual. The
// open count goes up only once the asset bundles are loaded, or at once when there is no loader.
engine::Routine GameManager::StartRoutine() {
  NextInterstitialTime = Now() + interstitialInterval;
  CurrentSceneType = SceneType::NONE;
  if (engine::Button* b = backButton.get())
    if (auto* image = b->GetComponent<engine::Image>()) defaultBackSprite = image->sprite();
  if (ScreenShotCamera* cam = screenShotCamera.get()) cam->Init();
  co_await engine::Wait::Until([] {
    AssetLoader* loader = AssetLoader::instance();
    return !loader || loader->AllBundlesLoaded;
  });
  engine::PlayerPrefs::IncrementInt("GameOpenCount");
}

void GameManager::Update() {
  if (duplicate_) return;
  if (engine::Input::BackPressed()) OnBack();

  // The state's number is the target of the slide: 0 settles at x = -100 and 1 at x = 100.
  const float target = static_cast<float>(static_cast<int>(isBackButtonShowing));
  // Closes a share of the remaining gap each frame, about 13% at 60 frames a second (8 / 60). The
  // clamp stops a long frame, over 0.125 s, from overshooting.
  visibility += (target - visibility) * engine::Mathf::Clamp(8.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
  if (engine::RectTransform* rt = backBtnRectTransform.get()) {
    engine::Vector2 p = rt->anchoredPosition();
    rt->SetAnchoredPosition({visibility * 200.0f - 100.0f, p.y});
  }

  if (ScreenManager* screens = screenManager.get()) screens->UIUpdate();
  if (ScreenShotCamera* cam = screenShotCamera.get()) cam->UIUpdate();
  // Switches the button's object on or off each frame, apart from the slide above. A direct
  // ShowBackButton call therefore lasts only until the next Update.
  ShowBackButton(IsBackButtonEligibleToShow());
}

void GameManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the live instance.
  if (g_instance.get() == this) g_instance = nullptr;
}

void GameManager::OnApplicationQuit() {
  if (duplicate_ || g_instance.get() != this) return;
  AnalyticsManager::Builder(EventName::TimePlayed)
      .Add(ParameterName::TotalSessionTime, "PreMade " + TimeBucket(preMadeTime))
      .Send();
  AnalyticsManager::Builder(EventName::TimePlayed)
      .Add(ParameterName::TotalSessionTime, "Custom " + TimeBucket(buildTime))
      .Send();
}

// Each upper bound is exclusive, so exactly 10 falls in "10 - 20 minutes".
std::string GameManager::TimeBucket(double t) {
  if (t < 10) return "< 10 minutes";
  if (t < 20) return "10 - 20 minutes";
  if (t < 30) return "20 - 30 minutes";
  if (t < 40) return "30 - 40 minutes";
  if (t < 50) return "40 - 50 minutes";
  return "more than 50 minutes";
}

// --- scene changes --------------------------------------------------------------------------

bool GameManager::LoadScene(const std::string& sceneName, nlohmann::json configData) {
  GameManager* gm = g_instance.get();
  // Passes a copy of the current history, on which the other overload pushes the new scene.
  return LoadScene(sceneName, std::move(configData), gm ? gm->historyS : SceneStack{});
}

// Returns false without touching the history when a load is running, no builder exists or the
// scene is not in the build. True means the load was handed to the builder, not that it has
// finished.
bool GameManager::LoadScene(const std::string& sceneName, nlohmann::json configData, SceneStack newHistory) {
  if (SceneBuilder::IsSceneLoading()) return false;
  SceneBuilder* builder = SceneBuilder::Instance();
  if (!builder) {
    engine::Log::Error("No scene builder is running: " + sceneName + " was not loaded");
    return false;
  }
  if (!engine::SceneManager::IsSceneInBuild(sceneName)) {
    // Nothing to open: the child stays where it is and the history is untouched.
    engine::Log::Error("Scene " + sceneName + " is not in the build; not loaded");
    return false;
  }
  // Callers may pass null, and ChangeStack stores null for a scene without a configuration; the
  // code below works on an object.
  if (!configData.is_object()) configData = nlohmann::json::object();
  if (GameManager* gm = g_instance.get()) {
    // Kept so that RestoreHistoryAfterFailedLoad can put it back. The new history was taken by
    // value, so moving the old one out does not disturb it.
    gm->historyBeforeLoad_ = std::move(gm->historyS);
    gm->historyS = std::move(newHistory);
    SceneStack& h = gm->historyS;
    // Going forward, the top is the scene being left, so the new one is pushed. Going back, OnBack
    // has already popped and the top is the target, so nothing is added. An empty stack stays
    // empty.
    if (h.Count() > 0 && h.Peek().first != sceneName) h.Push(sceneName, configData);
  }
  const SceneType next = PP_JSONHelper::GetNextSceneType(configData);
  engine::Log::Info("configData.GetNextSceneType() :: " + ToString(next));
  builder->LoadScene(sceneName, configData);
  CurrentSceneType = next;
  return true;
}

// Works once per load: the saved history is dropped after use, so a second call changes nothing.
void GameManager::RestoreHistoryAfterFailedLoad() {
  if (!historyBeforeLoad_) return;
  historyS = std::move(*historyBeforeLoad_);
  historyBeforeLoad_.reset();
}

void GameManager::ChangeStack(const std::vector<std::string>& sceneNames) {
  SceneStack s;
  for (const auto& n : sceneNames) s.Push(n);
  historyS = std::move(s);
}

// Puts the home screen beneath the level selection, so that back from there has somewhere to go.
void GameManager::ChangeStack(const std::string& levelSelectScene, nlohmann::json configData) {
  SceneStack s;
  s.Push("HomeScreen");
  s.Push(levelSelectScene, std::move(configData));
  historyS = std::move(s);
}

void GameManager::ChangeStack(const std::vector<std::string>& sceneNames, const std::vector<nlohmann::json>& configs) {
  SceneStack s;
  // Configurations pair with names by index. With three names and one configuration, the last two
  // scenes get null.
  for (size_t i = 0; i < sceneNames.size(); ++i) s.Push(sceneNames[i], i < configs.size() ? configs[i] : nullptr);
  historyS = std::move(s);
}

void GameManager::ChangeStack(SceneStack newStack) { historyS = std::move(newStack); }

// Each layer may use up the press, in this order: a running load, the screenshot camera, the open
// screen, the tutorial, the town map, the room. Only when none does is the scene below loaded, so
// moving a check changes which layer wins.
void GameManager::OnBack() {
  engine::Log::Info(std::string("********************************** on back ") +
                    (SceneBuilder::IsSceneLoading() ? "True" : "False"));
  if (SceneBuilder::IsSceneLoading()) return;
  if (ScreenShotCamera* cam = screenShotCamera.get(); cam && cam->OnBack()) return;
  if (ScreenManager::OnBack()) return;
  // Back leaves a running tutorial, as its skip button does.
  if (IsTutorialModeActive()) {
    if (ITutorialSystem* t = CurrentTutorialSystem()) t->OnBack();
    return;
  }

  engine::Scene* active = engine::SceneManager::GetActiveScene();
  // On the town map back zooms out first; zoomed out, it goes to the scene
  // below when there is one (the home screen), else asks about exiting.
  if (active && active->name() == "LevelSelectionScene")
    if (ITownMap* town = TownMap(); town && (town->IsEnteredPlayMode() || historyS.Count() < 2)) {
      town->OnBack();
      return;
    }

  SceneBuilder* builder = SceneBuilder::Instance();
  ISceneRoot* room = builder ? builder->sceneDelegate.Room() : nullptr;
  if (room && room->OnBackButton()) return;
  if (SceneBuilder::IsSceneLoading() || historyS.Count() < 2) return;

  // The history loses its top only when the scene below really loads.
  SceneStack history = historyS;
  // Works on a copy. With [HomeScreen, LevelSelectionScene] the copy becomes [HomeScreen], while
  // historyS keeps both entries unless LoadScene accepts the change.
  history.Pop();
  SceneStack::Entry* top = history.Top();
  nlohmann::json fresh = nlohmann::json::object();
  // The stored configuration is marked in place; a missing one gets a new
  // object that the history does not keep.
  nlohmann::json& config = top->second.is_object() ? top->second : fresh;
  config["showInterstitial"] = Now() >= NextInterstitialTime;
  // Read before LoadScene, which overwrites CurrentSceneType.
  const SceneType leaving = CurrentSceneType;
  // The name and configuration are copied out because top points into history, which is moved into
  // the call below.
  const std::string name = top->first;
  const nlohmann::json configCopy = config;
  if (LoadScene(name, configCopy, std::move(history))) LastSceneType = leaving;
}

// --- small services ----------------------------------------------------------------------------

bool GameManager::IsTutorialModeActive() {
  GameManager* gm = g_instance.get();
  ITutorialSystem* t = gm ? gm->CurrentTutorialSystem() : nullptr;
  return t && t->IsGameTutorialActive();
}

// With nothing stored the volume is 1.
int GameManager::GlobalVolume() { return engine::PlayerPrefs::GetInt(GlobalVolumeKey, 1); }
void GameManager::SetGlobalVolume(int value) { engine::PlayerPrefs::SetInt(GlobalVolumeKey, value); }

ITutorialSystem* GameManager::CurrentTutorialSystem() const {
  return dynamic_cast<ITutorialSystem*>(currentTutorialSystem_.get());
}

// The map is kept as a Component, since that is what the reference can hold, and cast back in
// TownMap. A map that is not a Component is stored as null.
void GameManager::SetTownMap(ITownMap* townMap) { townMap_ = dynamic_cast<engine::Component*>(townMap); }

ITownMap* GameManager::TownMap() const { return dynamic_cast<ITownMap*>(townMap_.get()); }

void GameManager::LoadTutorialSystem() {
  // One tutorial at a time: a call while one exists does nothing.
  if (currentTutorialSystem_ || !tutorialSystemPrefab) return;
  engine::SceneObject* o = engine::Instantiate(*tutorialSystemPrefab);
  if (!o) return;
  o->transform()->SetPosition({0, 0, 0});
  currentTutorialSystem_ = dynamic_cast<engine::Component*>(o->GetComponent<ITutorialSystem>());
  if (!currentTutorialSystem_) engine::Log::Error("The tutorial template carries no TutorialSystem");
}

void GameManager::ReplayTutorial(bool openTownMap) {
  AnalyticsManager::Builder(EventName::TutorialReplayed).Add(ParameterName::Category_01, "Tutorial_Replayed").Send();
  // The saved progress and state are cleared before the tutorial is created, so a new one does not
  // start from the old values.
  StorageManager::Delete(kTutorialSave);
  engine::PlayerPrefs::SetString(TutorialStateKey, "");
  LoadTutorialSystem();
  if (openTownMap) StartCoroutine(OpenTownMapSoon());
}

engine::Routine GameManager::OpenTownMapSoon() {
  co_await engine::Wait::Seconds(0.2);
  GameManager::LoadScene("LevelSelectionScene", {{"nextSceneType", "SCENE_SELECTION"}, {"sceneId", "LevelSelectionScene"}});
}

void GameManager::ResetInterstitialAdTimer() { NextInterstitialTime = Now() + interstitialInterval; }

// The callback gets the index of the chosen label, so "yes" must stay first in the list for 0 to
// mean quit.
void GameManager::ShowExitDialog() {
  LocalizationManager& texts = *PluginManager::Instance()->Localization;
  PluginManager::Instance()->UI->showDialog(
      "Pelk", texts.GetText("exit_message", "Do you want to exit?"),
      {texts.GetText("yes", "Yes"), texts.GetText("no", "No")}, [](int index) {
        if (index == 0) engine::Application::Quit();
      });
}

void GameManager::UpdateConsent() { PluginManager::Instance()->UI->showConsentDialog(nullptr); }

// Compares first, as Update calls this every frame and SetActive is needed only on a change.
void GameManager::ShowBackButton(bool show) {
  GameManager* gm = g_instance.get();
  engine::Button* b = gm ? gm->backButton.get() : nullptr;
  if (b && b->gameObject()->activeSelf() != show) b->gameObject()->SetActive(show);
}

// Only sets the target of the slide, which Update carries out over the next frames. Whether the
// button takes presses changes at once.
void GameManager::ToggleBackButtonVisibility(Core::Palette::State newState) {
  isBackButtonShowing = newState;
  ToggleBackButtonInteraction(newState == Core::Palette::State::Visible);
}

void GameManager::ToggleBackButtonInteraction(bool value) {
  if (engine::Button* b = backButton.get()) b->SetInteractable(value);
}

void GameManager::ChangeBackButtonVisual(std::shared_ptr<engine::Sprite> sprite) {
  if (engine::Button* b = backButton.get())
    if (auto* image = b->GetComponent<engine::Image>()) image->SetSprite(std::move(sprite));
}

void GameManager::ResetBackButtonVisual() { ChangeBackButtonVisual(defaultBackSprite); }

// Saves the camera and back button states before changing them; ResetCanvasForEmptyScreen restores
// them. The two must be called in pairs, as a second call in a row would save the states set here.
void GameManager::SetCanvasForScreen() {
  ScreenShotCamera* cam = screenShotCamera.get();
  previousCameraShowState = cam && cam->IsButtonShowing();
  previousBackButtonShowState = IsBackButtonShowing();
  if (cam) cam->ToggleButtonVisibility(Core::Palette::State::Hidden);
  ToggleBackButtonVisibility(Core::Palette::State::Visible);
}

void GameManager::ResetCanvasForEmptyScreen() {
  // The camera button comes back only in a game scene, since the scene may have changed while the
  // screen was open.
  if (ScreenShotCamera* cam = screenShotCamera.get())
    cam->ToggleButtonVisibility(previousCameraShowState && CurrentSceneType == SceneType::GAME_SCENE
                                    ? Core::Palette::State::Visible
                                    : Core::Palette::State::Hidden);
  ToggleBackButtonVisibility(previousBackButtonShowState ? Core::Palette::State::Visible
                                                         : Core::Palette::State::Hidden);
}

// An open screen can always be left, so it comes before the loading and history checks. On the
// town map the button shows only when zoomed in, though the back key still works when zoomed out.
bool GameManager::IsBackButtonEligibleToShow() const {
  if (ScreenManager::Current()) return true;
  if (SceneBuilder::IsSceneLoading() || historyS.Count() == 0) return false;
  if (ITownMap* town = TownMap()) return town->IsEnteredPlayMode();
  return true;
}

engine::RoutineHandle GameManager::RequestInterstitialAd(std::function<void()> action) {
  return StartCoroutine(InterstitialRoutine(std::move(action)));
}

engine::Routine GameManager::InterstitialRoutine(std::function<void()> action) {
  InterstitialAdViewer* viewer = nullptr;
  if (AdsHandler::ShowInterstitialAd(AdPlacements::Default, viewer)) {
    // Restarted only when an ad is really shown, so a failed request does not delay the next one.
    NextInterstitialTime = Now() + interstitialInterval;
    engine::Ref<InterstitialAdViewer> ref(viewer);
    // A named awaiter: GCC 12 destroys a capturing lambda made inside a
    // co_await expression twice.
    auto adOver = engine::Wait::While([ref] { return ref && ref->adLoadState == AdLoadState::Showing; });
    co_await adOver;
  }
  // The caller goes on whether or not an ad could be shown.
  if (action) action();
}

// The scene type, the list of excluded scenes, an open screen, a room not in play mode, a visible
// character palette and a loaded tutorial each rule the banner out.
bool GameManager::IsSceneEligibleToShowBannerAd() const {
  if (CurrentSceneType == SceneType::NONE) return false;
  if (engine::Scene* active = engine::SceneManager::GetActiveScene())
    for (const auto& n : sceneListForNoBannerAd)
      if (n == active->name()) return false;
  if (ScreenManager::Current()) return false;
  SceneBuilder* builder = SceneBuilder::Instance();
  if (CurrentSceneType == SceneType::GAME_SCENE) {
    ISceneRoot* room = builder ? builder->sceneDelegate.Room() : nullptr;
    // In a game scene a missing room also counts as not playing.
    if (!room || !room->IsPlayMode()) return false;
  }
  if (builder && builder->characterPalette && builder->characterPaletteState == Core::Palette::State::Visible)
    return false;
  return !currentTutorialSystem_;
}

// Calls methods by name for outside senders. False tells the sender that the name is not known
// here; the argument is ignored.
bool GameManager::ReceiveMessage(const std::string& method, const engine::MessageArg& /*arg*/) {
  if (method == "OnBack") OnBack();
  else if (method == "ShowExitDialog") ShowExitDialog();
  else if (method == "UpdateConsent") UpdateConsent();
  else return false;
  return true;
}

// The quoted names are the keys of the authored data, so renaming one cuts its field off from
// existing data.
void GameManager::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("backButton", backButton);
  f("interstitialInterval", interstitialInterval);
  f.ref("soundManager", soundManager);
  f.asset("screenManager", screenManager);
  f.ref("screenShotCamera", screenShotCamera);
  f.asset("gameSceneData", gameSceneData);
  f.asset("tutorialSystemPrefab", tutorialSystemPrefab);
  f.ref("inputBlocker", inputBlocker);
  f("sceneListForNoBannerAd", sceneListForNoBannerAd);
  f("ShowTutorialSkipButton", ShowTutorialSkipButton);
}

}  // namespace Game::Foundation
