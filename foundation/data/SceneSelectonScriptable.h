#pragma once
// The scene selection table: scene name -> SceneInfo, in authored order.
// Authored as {"sceneDataDictionary": [{"sceneName": "Clinic", "islandName": "Clinic", ...}]}.
#include <string>
#include <utility>
#include <vector>

#include "foundation/assets/TableAssetWithPreBuild.h"
#include "foundation/data/SceneInfo.h"

namespace Game::inline Foundation {

class SceneSelectonScriptable : public TableAssetWithPreBuild {
 public:
  std::vector<std::pair<std::string, SceneInfo>> sceneDataDictionary;
  const std::vector<std::pair<std::string, SceneInfo>>& SceneDataDictionary() const { return sceneDataDictionary; }

  // Null, with the error "No Scene Info Found for <name>", when the table lacks it.
  const SceneInfo* GetSceneInfo(const std::string& sceneName) const;
  std::vector<SceneInfo> SceneInfos() const;

  void FromJSON(const nlohmann::json& node, const std::string& source) override;
};

}  // namespace Game::Foundation