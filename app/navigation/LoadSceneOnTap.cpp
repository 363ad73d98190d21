/*
 * Turns a tap into a jump to another room. Init looks up the target by sceneName and keeps a copy;
 * OnTap merges that copy with the open room's configuration through BuildConfig, rewrites the
 * history and then loads. Without a copy, a tap only logs a warning. The character creator is
 * reached by message instead and needs no scene description.
 */
#include "app/navigation/LoadSceneOnTap.h"

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "creators/character/CharacterCreatorInteractiveSystem.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline App {

void LoadSceneOnTap::Init() {
  isStatic = true;
  // Cleared first, so a repeated Init whose lookup fails does not keep the old target.
  sceneInfo_.reset();
  GameManager* gm = GameManager::Find();
  GameSceneDataScriptable* data = gm ? gm->GameSceneData() : nullptr;
  const SceneSelectonScriptable* table = data ? data->CurrentSceneSelectionData() : nullptr;
  // Copied by value, so later taps do not depend on the table staying in memory.
  if (const SceneInfo* info = table ? table->GetSceneInfo(sceneName) : nullptr) sceneInfo_ = *info;
}

nlohmann::json LoadSceneOnTap::BuildConfig(const nlohmann::json& current) const {
  // Requires sceneInfo_ to be set. OnTap checks this first; other callers can test GetSceneInfo
  // for null.
  const SceneInfo& info = *sceneInfo_;
  const std::string slot = PP_JSONHelper::GetSlotID(current).value_or("");
  const std::string id = PP_JSONHelper::GetSceneIDName(current).value_or("");
  // What follows the slot and world in the current id (a floor, a copy) carries over.
  std::string suffix = id;
  const std::string prefix = slot + ToString(PP_JSONHelper::GetWorldName(current));
  // An empty prefix would be found every time and erase nothing, so the loop would never end
  // without this test. For slot "S", world "Farm" and id "SFarm_2" the suffix is "_2", and a
  // target island "Lake" gets the id "SLake_2".
  if (!prefix.empty())
    for (size_t at = suffix.find(prefix); at != std::string::npos; at = suffix.find(prefix)) suffix.erase(at, prefix.size());
  nlohmann::json config = nlohmann::json::object();
  config["playMode"] = true;
  PP_JSONHelper::SetSceneIDName(config, slot + ToString(info.islandName) + suffix);
  PP_JSONHelper::SetWorldName(config, info.islandName);
  PP_JSONHelper::SetTownName(config, info.townName);
  PP_JSONHelper::SetSlotID(config, slot);
  PP_JSONHelper::SetNextSceneType(config, SceneType::GAME_SCENE);
  config["onlyPlayScene"] = info.onlyPlayScene;
  return config;
}

bool LoadSceneOnTap::OnTap(engine::Vector2 /*worldPos*/, int /*pointerId*/) {
  if (!sceneInfo_) {
    engine::Log::Warning(GetName() + ": no scene description for " + sceneName + "; nothing opens");
    return true;
  }
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add("scene_id", ToString(sceneInfo_->islandName) + "_" + sceneInfo_->sceneID)
      .Send();
  const SceneBuilder* builder = SceneBuilder::Instance();
  const nlohmann::json config = BuildConfig(builder ? builder->currentConfigData : nlohmann::json::object());
  nlohmann::json town = nlohmann::json::object();
  PP_JSONHelper::SetNextSceneType(town, SceneType::SCENE_SELECTION);
  // The history is replaced before the load, so the town map is already in place behind the new
  // room.
  if (GameManager* gm = GameManager::Find()) gm->ChangeStack("LevelSelectionScene", town);
  GameManager::LoadScene(ToString(sceneInfo_->islandName), config);
  return true;
}

void LoadSceneOnTap::LoadCharacterCreatorScene(const std::string& name) {
  AnalyticsManager::Builder(EventName::SceneOpened).Add(ParameterName::CategoryName, "New_Flow_CC_" + name).Send();
  GameManager::LoadScene(CharacterCreatorInteractiveSystem::kSceneName, CharacterCreatorInteractiveSystem::MakeConfig());
}

bool LoadSceneOnTap::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method != "LoadCharacterCreatorScene") return IObject::ReceiveMessage(method, arg);
  LoadCharacterCreatorScene(arg.stringParameter);
  return true;
}

void LoadSceneOnTap::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("sceneName", sceneName);
  f("isCharacterCreator", isCharacterCreator);
}

}  // namespace Game::App
