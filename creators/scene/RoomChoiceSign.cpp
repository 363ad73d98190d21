/*
 * Answers a tap by loading sceneName with a config that marks the next scene as a selection scene.
 */
#include "creators/scene/RoomChoiceSign.h"

#include "foundation/GameManager.h"
#include "foundation/config/PP_JSONHelper.h"
#include "engine/scene/Fields.h"

namespace Game::inline Creators {

bool RoomChoiceSign::OnTap(engine::Vector2, int) {
  // While the tutorial runs, the tap loads nothing and returns false.
  if (GameManager::IsTutorialModeActive()) return false;
  nlohmann::json config = nlohmann::json::object();
  PP_JSONHelper::SetNextSceneType(config, SceneType::SCENE_SELECTION);
  GameManager::LoadScene(sceneName, config);
  return true;
}

void RoomChoiceSign::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("sceneName", sceneName);
}

}  // namespace Game::Creators
