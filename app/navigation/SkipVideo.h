#pragma once
// The splash controller of the main road: when the splash animation has
// ended (its end event calls AnimationEndReached) it resets the history to
// the town map and loads it through the game manager. The ad service's
// consent event may start the wait earlier but never makes the change come
// sooner, and the hand-over happens once whatever order the signals come in.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

namespace Game::inline App {

class SkipVideo : public engine::Component {
  ENGINE_COMPONENT(SkipVideo)
 public:
  static constexpr const char* kNextScene = "LevelSelectionScene";

  // Shown only by the direct-load variant.
  engine::Ref<engine::SceneObject> loadingPanel;
  engine::Ref<engine::Text> skipText;
  // The intro video's skip control; hidden at start.
  engine::Ref<engine::SceneObject> skipButton;
  engine::RoutineHandle coroutine;
  bool isSplashAnimationCompleted = false;

  void AnimationEndReached();
  // The consent handler: starts the wait only.
  void PlayIntroVideo();
  // Starts the hand-over unless it was started before.
  void LoadNextScene();
  // The skip control; the intro video's end.
  void NextLevel();
  void EndReached();
  // There is no video player here: the intro "video" is only its skip caption.
  engine::Routine PlayIntroVideoCoroutine();
  // The direct-load variant: the scene after the splash, no history entry.
  engine::Routine LoadSceneAsync();

  bool handOverStarted() const { return started_; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine LoadGameScene();
  int consentListener_ = 0;
  bool started_ = false;
};

// Plain alternatives that load the scene after the splash straight through
// the engine: no history entry, no configuration.
class SplashScreen : public engine::Component {
  ENGINE_COMPONENT(SplashScreen)
 public:
  bool exit = false;
  engine::Ref<engine::SceneObject> loadingPanel;
  std::string nextScene = "LevelSelectionScene";

  void StartVideo();
  void EndReached();
  engine::Routine LoadSceneAsync();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  int consentListener_ = 0;
};

class SplashScreenLegacy : public engine::Component {
  ENGINE_COMPONENT(SplashScreenLegacy)
 public:
  float loadingDelay = 0;
  std::string nextScene = "LevelSelectionScene";

  void Start() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine LoadSceneCoroutine();
};

}  // namespace Game::App