#include "tutorial/TutorialSystem.h"

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Fields.h"

namespace Game::inline Tutorial {

TutorialSystem* TutorialSystem::Current() {
  GameManager* gm = GameManager::Find();
  return gm ? dynamic_cast<TutorialSystem*>(gm->CurrentTutorialSystem()) : nullptr;
}

void TutorialSystem::Awake() { gameObject()->DontDestroyOnLoad(); }

void TutorialSystem::OnEnable() {
  if (SceneBuilder* b = SceneBuilder::Instance())
    listener_ = b->OnNextSceneLoaded.AddListener([this](const std::string& name) { OnNextSceneLoaded(name); });
}

void TutorialSystem::OnDisable() {
  if (SceneBuilder* b = SceneBuilder::Instance()) b->OnNextSceneLoaded.RemoveListener(listener_);
  listener_ = 0;
}

void TutorialSystem::OnNextSceneLoaded(const std::string& sceneName) { lastLoadedScene = sceneName; }

void TutorialSystem::Leave() {
  isGameTutorialActive = false;
  if (GameManager* gm = GameManager::Find()) gm->ChangeStack(std::string("LevelSelectionScene"), nullptr);
  GameManager::LoadScene("LevelSelectionScene");
}

void TutorialSystem::SkipTutorial() { Leave(); }

void TutorialSystem::CompleteTutorial() {
  engine::PlayerPrefs::SetString(TutorialStateKey, "Completed");
  Leave();
}

void TutorialSystem::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("isGameTutorialActive", isGameTutorialActive);
}

}  // namespace Game::Tutorial