#pragma once
// The scene builder's hook into the room on screen: the room itself and the
// id of the scene instance.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/ISceneRoot.h"
#include "foundation/config/JsonParameter.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Core {
class InteractiveSystem;
}

namespace Game::inline Foundation {

struct SceneDelegate {
  std::string sceneId = "DefaultScene";
  // Editor data; not read.
  std::vector<JsonParameter> parameters;
  // The room's component: it tells when the room is gone.
  engine::Ref<engine::Component> iSystem;

  // A room that is no component is not kept.
  void SetRoom(ISceneRoot* room) { iSystem = dynamic_cast<engine::Component*>(room); }
  // The room on screen, or null.
  ISceneRoot* Room() const { return dynamic_cast<ISceneRoot*>(iSystem.get()); }
  // The room as its own type (the interactive system unless told).
  template <class T = Core::InteractiveSystem>
  T* InteractiveSystem() const {
    return dynamic_cast<T*>(iSystem.get());
  }

  // Takes "sceneId" from the configuration (when one is given), then waits
  // for the room's own load.
  engine::Routine OnSceneLoaded(nlohmann::json configData);
  // Waits for the room to save itself.
  engine::Routine OnSceneUnload();
};

}  // namespace Game::Foundation