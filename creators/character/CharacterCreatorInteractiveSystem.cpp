#include "creators/character/CharacterCreatorInteractiveSystem.h"

#include "app/config/PP_JSONHelper.h"

namespace Game {

nlohmann::json CharacterCreatorInteractiveSystem::MakeConfig(bool newBornOnly) {
  nlohmann::json config = nlohmann::json::object();
  PP_JSONHelper::SetSceneIDName(config, kSceneName);
  PP_JSONHelper::SetNextSceneType(config, SceneType::CHARACTER_CREATOR);
  config["CharacterCreator"] = true;
  if (newBornOnly) config["NewBornOnly"] = true;
  return config;
}

engine::Routine CharacterCreatorInteractiveSystem::OnSceneLoaded(nlohmann::json configData) {
  newBornOnly = PP_JSONHelper::IsTrue(configData, "NewBornOnly");
  co_await Core::InteractiveSystem::OnSceneLoaded(std::move(configData));
}

}  // namespace Game
