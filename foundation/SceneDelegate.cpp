#include "foundation/SceneDelegate.h"

namespace Game::inline Foundation {

engine::Routine SceneDelegate::OnSceneLoaded(nlohmann::json configData) {
  if (!configData.is_null()) {
    auto it = configData.is_object() ? configData.find("sceneId") : configData.end();
    sceneId = it != configData.end() && it->is_string() ? it->get<std::string>() : std::string();
  }
  if (ISceneRoot* room = Room()) co_await room->OnSceneLoaded(std::move(configData));
}

engine::Routine SceneDelegate::OnSceneUnload() {
  // The room writes itself (and its characters) before anything else moves.
  if (ISceneRoot* room = Room()) co_await room->OnSceneUnload();
}

}  // namespace Game::Foundation