/*
 * Passes the scene builder's load and unload steps on to the room's interactive system and waits
 * for them; without a room both finish at once. The two handler getters return a handler only
 * while it is the active one.
 */
#include "app/SceneDelegate.h"

#include "core/InteractiveSystem.h"

namespace Game {

Core::ISystemHandler* SceneDelegate::gameSystem() const {
  Core::InteractiveSystem* s = iSystem.get();
  return s && s->GetActiveHandler() == s->GameplayHandler() ? s->GameplayHandler() : nullptr;
}

Core::ISystemHandler* SceneDelegate::creatorSystem() const {
  Core::InteractiveSystem* s = iSystem.get();
  return s && s->GetActiveHandler() == s->CreatorHandler() ? s->CreatorHandler() : nullptr;
}

engine::Routine SceneDelegate::OnSceneLoaded(nlohmann::json configData) {
  if (!configData.is_null()) {
    auto it = configData.is_object() ? configData.find("sceneId") : configData.end();
    // A null configuration keeps the old id, but one without a text "sceneId" empties it. The id
    // is copied out before configData is moved below.
    sceneId = it != configData.end() && it->is_string() ? it->get<std::string>() : std::string();
  }
  if (Core::InteractiveSystem* room = iSystem.get()) co_await room->OnSceneLoaded(std::move(configData));
}

engine::Routine SceneDelegate::OnSceneUnload() {
  // The room writes itself (and its characters) before anything else moves.
  if (Core::InteractiveSystem* room = iSystem.get()) co_await room->OnSceneUnload();
}

}  // namespace Game
