#pragma once
// The scene root of the character creator ("CharacterCreator"). It runs the
// room like any other and also reads whether only new-born slots are offered.
#include <nlohmann/json.hpp>

#include "core/InteractiveSystem.h"

namespace Game {

class CharacterCreatorInteractiveSystem : public Core::InteractiveSystem {
  ENGINE_COMPONENT(CharacterCreatorInteractiveSystem)
 public:
  static constexpr const char* kSceneName = "CharacterCreator";

  // Set from the configuration's "NewBornOnly" when the scene loads.
  bool newBornOnly = false;

  // The configuration every opener of the creator builds: "sceneId"
  // "CharacterCreator", "nextSceneType" CHARACTER_CREATOR, "CharacterCreator"
  // true, and "NewBornOnly" true from the new-born delivery.
  static nlohmann::json MakeConfig(bool newBornOnly = false);

  engine::Routine OnSceneLoaded(nlohmann::json configData) override;
};

}  // namespace Game
