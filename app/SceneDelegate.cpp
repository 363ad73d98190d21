#include "app/SceneDelegate.h"

#include "core/InteractiveSystem.h"

namespace Game {

namespace {
// The room's unload (writing the room and character files) is its own
// routine; a room runtime without one has nothing to write.
template <class Room>
engine::Routine UnloadRoom(Room* room) {
  if constexpr (requires { room->OnSceneUnload(); }) co_await room->OnSceneUnload();
  co_return;
}
}  // namespace

Core::GameSystemHandler* SceneDelegate::gameSystem() const {
  Core::InteractiveSystem* s = iSystem.get();
  return s && s->GetActiveHandler() == &s->gameplay ? &s->gameplay : nullptr;
}

Core::CreatorSystemHandler* SceneDelegate::creatorSystem() const {
  Core::InteractiveSystem* s = iSystem.get();
  return s && s->GetActiveHandler() == &s->creator ? &s->creator : nullptr;
}

engine::Routine SceneDelegate::OnSceneLoaded(nlohmann::json configData) {
  if (!configData.is_null()) {
    auto it = configData.is_object() ? configData.find("sceneId") : configData.end();
    sceneId = it != configData.end() && it->is_string() ? it->get<std::string>() : std::string();
  }
  if (Core::InteractiveSystem* room = iSystem.get()) co_await room->OnSceneLoaded(std::move(configData));
}

engine::Routine SceneDelegate::OnSceneUnload() {
  if (Core::InteractiveSystem* room = iSystem.get()) co_await UnloadRoom(room);
}

}  // namespace Game
