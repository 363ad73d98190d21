#pragma once
// One building's scene description: which scene it opens and how.
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/config/IslandNames.h"
#include "foundation/config/SceneType.h"
#include "foundation/config/TownNames.h"

namespace Game::inline Foundation {

struct SceneInfo {
  // The id label used in analytics texts.
  std::string sceneID;
  SceneType sceneType = SceneType::GAME_SCENE;
  // The scene to load; its value name is the scene's name.
  IslandNames islandName = IslandNames::None;
  TownNames townName = TownNames::Corvel;
  // A custom-town building: its rooms are stored under "custom_rooms/".
  bool createMode = false;
  // The room has no build mode.
  bool onlyPlayScene = false;

  // Enumerations by value name; an unknown name is logged and keeps its default.
  static SceneInfo FromJSON(const nlohmann::json& node, const std::string& source);
};

}  // namespace Game::Foundation