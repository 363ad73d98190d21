#pragma once
// The app's one persistent controller. It lives on the first scene's object
// that survives every scene change and owns what must outlive a scene: the
// back history, the current and last scene type, the back button and its
// slide, the interstitial timer, the popup screen registry, the sound manager,
// the screenshot camera and the tutorial instance.
//
// Every scene change goes through GameManager::LoadScene(name, configuration);
// the scene builder does the loading. The back key and the on-screen back
// button call OnBack().
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/SceneStack.h"
#include "foundation/config/SceneType.h"
#include "foundation/PaletteState.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class Prefab;
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace engine

namespace Game::inline Foundation {

class GameSceneDataScriptable;
class ITownMap;
class ITutorialSystem;
class ScreenManager;
class ScreenShotCamera;
class SoundManager;

class GameManager : public engine::Component {
  ENGINE_COMPONENT(GameManager)
 public:
  using SceneType = Game::SceneType;
  static constexpr const char* GlobalVolumeKey = "Global_volume";
  static constexpr const char* TutorialStateKey = "TutorialState";

  // The live game manager, or null.
  static GameManager* Find();
  // The live game manager; made on a new "GameManager" object when none lives.
  static GameManager* GetOrCreate();

  static inline SceneType CurrentSceneType = SceneType::NONE;
  static inline SceneType LastSceneType = SceneType::NONE;
  // Minutes played this run in premade-town and custom-town rooms (rooms add
  // to them as they are left).
  static inline double preMadeTime = 0;
  static inline double buildTime = 0;

  // --- set in the scene ---
  engine::Ref<engine::Button> backButton;
  int interstitialInterval = 90;
  engine::Ref<SoundManager> soundManager;
  std::shared_ptr<ScreenManager> screenManager;
  engine::Ref<ScreenShotCamera> screenShotCamera;
  std::shared_ptr<GameSceneDataScriptable> gameSceneData;
  std::shared_ptr<engine::Prefab> tutorialSystemPrefab;
  // A full-screen object that swallows touches (the town map shows it).
  engine::Ref<engine::SceneObject> inputBlocker;

  // --- run time ---
  SceneStack historyS;
  // Seconds of real time (Time::realtimeSinceStartup) from which back
  // navigation asks for an interstitial.
  double NextInterstitialTime = 0;
  std::shared_ptr<engine::Sprite> defaultBackSprite;
  engine::Ref<engine::RectTransform> backBtnRectTransform;
  // The back button's slide position, moving toward isBackButtonShowing.
  float visibility = 1;
  Core::Palette::State isBackButtonShowing = Core::Palette::State::Visible;
  bool previousCameraShowState = false;
  bool previousBackButtonShowState = false;
  bool ShowTutorialSkipButton = false;
  bool isRateUsDialogPopped = false;
  std::vector<std::string> sceneListForNoBannerAd{"CharacterCreator"};

  // --- scene changes ---
  // Dropped while a load runs. A null configuration becomes {}. The pair is
  // pushed only onto a non-empty history whose top names another scene.
  // False when the request is refused (a load runs, no builder, a scene not
  // in the build); the history is then as it was.
  static bool LoadScene(const std::string& sceneName, nlohmann::json configData = nullptr);
  // The same with a new history in place of the old one, but only when the
  // load is accepted; a refused or failed load keeps the old history.
  static bool LoadScene(const std::string& sceneName, nlohmann::json configData, SceneStack newHistory);
  // A load that could not open its scene puts back the history it found.
  void RestoreHistoryAfterFailedLoad();
  void ChangeStack(const std::vector<std::string>& sceneNames);
  // "HomeScreen", then (levelSelectScene, configData).
  void ChangeStack(const std::string& levelSelectScene, nlohmann::json configData);
  void ChangeStack(const std::vector<std::string>& sceneNames, const std::vector<nlohmann::json>& configs);
  void ChangeStack(SceneStack newStack);
  // Closes a photo preview, a popup, a palette or mode first; otherwise pops
  // the history and reloads the scene below.
  void OnBack();
  int HistoryCount() const { return historyS.Count(); }

  // --- small services ---
  static bool IsTutorialModeActive();
  // The "Global_volume" preference: 1 sound on, 0 off.
  static int GlobalVolume();
  static void SetGlobalVolume(int value);
  GameSceneDataScriptable* GameSceneData() const { return gameSceneData.get(); }
  ScreenShotCamera* GetScreenShotCamera() const { return screenShotCamera.get(); }
  // The tutorial made from tutorialSystemPrefab, or null.
  ITutorialSystem* CurrentTutorialSystem() const;
  void LoadTutorialSystem();
  // The tutorial apartment's save, forgotten by a replay.
  static constexpr const char* kTutorialSave = "Apartment_Tutorial.json";
  // The replay command: forgets the tutorial's room and progress and makes
  // the tutorial, which starts when the town map next loads. With
  // `openTownMap` the town map is opened 0.2 s later.
  void ReplayTutorial(bool openTownMap);
  // The town map's controller registers itself as it starts (it must be a
  // component); null before and once it is gone.
  void SetTownMap(ITownMap* townMap);
  ITownMap* TownMap() const;
  void ResetInterstitialAdTimer();
  void ShowExitDialog();
  void UpdateConsent();
  static void ShowBackButton(bool show);
  void ToggleBackButtonVisibility(Core::Palette::State newState);
  void ToggleBackButtonInteraction(bool value);
  bool IsBackButtonShowing() const { return isBackButtonShowing == Core::Palette::State::Visible; }
  void ChangeBackButtonVisual(std::shared_ptr<engine::Sprite> sprite);
  void ResetBackButtonVisual();
  void SetCanvasForScreen();
  void ResetCanvasForEmptyScreen();
  bool IsBackButtonEligibleToShow() const;
  // Shows an interstitial, then runs `action` once it is over, or at once
  // when no ad is shown.
  engine::RoutineHandle RequestInterstitialAd(std::function<void()> action);
  bool IsSceneEligibleToShowBannerAd() const;

  // "< 10 minutes", "10 - 20 minutes" ... "more than 50 minutes".
  static std::string TimeBucket(double minutes);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
  // Controls bind "OnBack", "ShowExitDialog" and "UpdateConsent" by name.
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine StartRoutine();
  engine::Routine InterstitialRoutine(std::function<void()> action);
  engine::Routine OpenTownMapSoon();
  engine::Ref<engine::Component> currentTutorialSystem_;
  engine::Ref<engine::Component> townMap_;
  // The history as the running load found it.
  std::optional<SceneStack> historyBeforeLoad_;
  bool duplicate_ = false;
};

}  // namespace Game::Foundation