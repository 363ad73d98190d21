/*
 * Searches the loaded scenes in index order, casting each component to the interface, and returns
 * the first match or null.
 */
#include "tutorial/ITutorialTownMap.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"

namespace Game::inline Tutorial {

ITutorialTownMap* ITutorialTownMap::Find() {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    engine::Scene* s = engine::SceneManager::GetSceneAt(i);
    // A scene still loading is skipped, so its map can only be found by a later call.
    if (!s || !s->isLoaded()) continue;
    for (engine::SceneObject* root : s->GetRootGameObjects())
      for (engine::Component* c : root->GetComponentsInChildren<engine::Component>(false))
        if (auto* town = dynamic_cast<ITutorialTownMap*>(c)) return town;
  }
  return nullptr;
}

}  // namespace Game::Tutorial
