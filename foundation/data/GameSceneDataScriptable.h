#pragma once
// The game data the game manager holds: the tables every scene needs.
// Authored as {"sceneSelectionDataAndroid": "<table key>", "sceneSelectionDataIOS": ...,
//              "hoverDataScriptable": "<table key>", "vfx_germs": "<prefab key>",
//              "thoughtBubbleData": "<table key>", "townSelectorScriptable": "<table key>"}.
#include <memory>
#include <string>

#include "foundation/assets/TableAssetWithPreBuild.h"
#include "foundation/data/SceneSelectonScriptable.h"

namespace engine {
class Prefab;
}

namespace Game::inline Foundation {

class HoverDataScriptable;
class TownSelectorScriptable;

class GameSceneDataScriptable : public TableAssetWithPreBuild {
 public:
  // The scene selection table in use.
  std::shared_ptr<SceneSelectonScriptable> sceneSelectionDataAndroid;
  // A second table nothing reads.
  std::shared_ptr<SceneSelectonScriptable> sceneSelectionDataIOS;
  std::shared_ptr<HoverDataScriptable> hoverDataScriptable;
  // The germ effect the sickness model spawns at a character's mouth.
  std::shared_ptr<engine::Prefab> vfx_germs;
  // The key of the thought catalogue; the characters load it by its type.
  std::string thoughtBubbleData;
  // The buildings of the custom town.
  std::shared_ptr<TownSelectorScriptable> townSelectorScriptable;

  SceneSelectonScriptable* CurrentSceneSelectionData() const { return sceneSelectionDataAndroid.get(); }

  void FromJSON(const nlohmann::json& node, const std::string& source) override;
};

}  // namespace Game::Foundation