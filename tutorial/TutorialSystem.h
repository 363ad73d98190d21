#pragma once
// The guided tutorial, as the app shell sees it: while its game tutorial is
// active the back key does nothing and buildings open the tutorial apartment;
// it hears the name of every scene that finishes loading; skipping (or
// finishing) it returns the child to the town map with the home screen below.
#include <string>

#include "foundation/ITutorialSystem.h"
#include "engine/core/Component.h"

namespace Game::inline Tutorial {

// The preference the tutorial writes "Completed" to when it ends.
inline constexpr const char* TutorialStateKey = "TutorialState";

class TutorialSystem : public engine::Component, public ITutorialSystem {
  ENGINE_COMPONENT(TutorialSystem)
 public:
  bool isGameTutorialActive = false;
  bool IsGameTutorialActive() const override { return isGameTutorialActive; }
  // The scene name of the last finished load.
  std::string lastLoadedScene;

  // The game manager's tutorial, or null.
  static TutorialSystem* Current();

  void SkipTutorial();
  // Marks the tutorial done and leaves it like a skip.
  void CompleteTutorial();

  // It outlives every scene change, like the game manager that made it.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void OnNextSceneLoaded(const std::string& sceneName);
  void Leave();
  int listener_ = 0;
};

}  // namespace Game::Tutorial