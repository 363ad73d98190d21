#pragma once
// The scene builder's hook into the room on screen: its interactive system
// and the id of the scene instance.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/config/JsonParameter.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Core {
class InteractiveSystem;
class ISystemHandler;
}  // namespace Core

namespace Game {

struct SceneDelegate {
  std::string sceneId = "DefaultScene";
  // Editor data; not read.
  std::vector<JsonParameter> parameters;
  engine::Ref<Core::InteractiveSystem> iSystem;

  Core::InteractiveSystem* InteractiveSystem() const { return iSystem.get(); }
  // The play (build) handler when it is the active one, else null.
  Core::ISystemHandler* gameSystem() const;
  Core::ISystemHandler* creatorSystem() const;

  // Takes "sceneId" from the configuration (when one is given), then waits
  // for the room's own load.
  engine::Routine OnSceneLoaded(nlohmann::json configData);
  // Waits for the room to save itself.
  engine::Routine OnSceneUnload();
};

}  // namespace Game
