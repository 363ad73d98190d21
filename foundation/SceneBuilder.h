#pragma once
// Performs every scene change, one at a time, as a routine over frames: an
// interstitial when the configuration asks for one, the loading screen in,
// the old room saving itself, the new scene loaded beside the old one, the
// old one unloaded, the new one activated and handed its configuration, the
// loading screen out, the scene music, the release of unused assets, and the
// OnNextSceneLoaded event. It lives on the first scene's persistent object
// with the AssetLoader, which it starts.
//
// The builder stays busy (IsSceneLoading) until its routine has ended, so
// currentConfigData and the event always belong to the scene on screen.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/SceneDelegate.h"
#include "foundation/PaletteState.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Signal.h"

namespace engine {
class Prefab;
}

namespace Core {
class IObject;
}

namespace Game::inline Foundation {

class SceneTransition;

class SceneBuilder : public engine::Component {
  ENGINE_COMPONENT(SceneBuilder)
 public:
  SceneDelegate sceneDelegate;
  // Shown while an interstitial plays during a load.
  engine::Ref<engine::SceneObject> fakeLoadingPanel;
  // The current scene's palettes; each registers and clears itself.
  engine::Ref<Core::IObject> characterPalette;
  engine::Ref<Core::IObject> animationPalette;
  engine::Ref<Core::IObject> masterPalette;
  Core::Palette::State characterPaletteState = Core::Palette::State::NA;
  // The configuration of the scene on screen; null while a load runs.
  nlohmann::json currentConfigData;
  std::shared_ptr<engine::Prefab> LoadingScreenPrefab;
  engine::Ref<SceneTransition> currGO;
  engine::RoutineHandle loadingCoroutine;
  // Raised with the scene name as the very last step of every load.
  engine::Signal<std::string> OnNextSceneLoaded;

  static SceneBuilder* Instance();
  // Ignored while a load runs.
  void LoadScene(const std::string& sceneName, nlohmann::json configData);
  static bool IsSceneLoading();
  SceneDelegate& GetSceneDelegate() { return sceneDelegate; }

  // The component T of the first root object of the scene that has one.
  template <class T>
  static T* FetchObjectFromScene(engine::Scene* scene) {
    if (!scene || !scene->isLoaded()) return nullptr;
    for (engine::SceneObject* root : scene->GetRootGameObjects())
      if (T* t = root->GetComponent<T>()) return t;
    return nullptr;
  }

  // In "Clinic", every character still in the character palette catches a
  // random sickness: ClinicOpened, which the hospital sets at registration.
  void CheckIsClinicScene();
  static inline std::function<void()> ClinicOpened;

  void Awake() override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  // One load's working state, handed from step to step.
  struct Load;
  // The load, as a list of the steps below.
  engine::Routine LoadRoutine(std::string sceneName, nlohmann::json configData);
  Load LeaveCurrentScene(std::string sceneName, nlohmann::json config);
  engine::Routine ShowInterstitialIfAsked(nlohmann::json& config);
  void SilenceCurrentScene(const Load& load);
  engine::Routine BringInLoadingScreen();
  engine::Routine SaveCurrentScene(Load& load);
  engine::Routine LoadNewScene(Load& load);
  void StayAfterFailedLoad(Load& load);
  engine::Routine UnloadOldScene(engine::Scene* oldScene);
  engine::Routine ActivateNewScene(Load& load);
  engine::Routine RemoveLoadingScreen();
  void StartSceneSound(Load& load);
  engine::Routine ReleaseUnusedAssets();
  void AnnounceSceneLoaded(const Load& load);
  engine::Routine ClinicCheckLater();
  engine::Routine BackAfterAbandonedLoad();
  std::string loadingScene_;
  bool starting_ = false;
  bool duplicate_ = false;
  int sceneLoadedListener_ = 0;
};

}  // namespace Game::Foundation