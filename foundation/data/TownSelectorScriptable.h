#pragma once
// The buildings of the custom town: every building a slot can take, in list
// order, and the one offered during the tutorial. Authored as
//   {"buildingData": [{"sceneName": "PizzaShop", "sprite": "sprites/..."}],
//    "tutorialBuildingData": {...}, "defaultSlotSprite": "sprites/..."}.
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/TableAssetWithPreBuild.h"
#include "foundation/config/IslandNames.h"
#include "foundation/config/TownNames.h"

namespace engine {
class Sprite;
}

namespace Game::inline Foundation {

struct BuildingData {
  std::shared_ptr<engine::Sprite> sprite;
  // The building's scene; the value "building.json" keeps for a slot.
  std::string sceneName;
  IslandNames islandName = IslandNames::None;
  TownNames townNames = TownNames::Corvel;
};

class TownSelectorScriptable : public TableAssetWithPreBuild {
 public:
  std::vector<BuildingData> buildingData;
  BuildingData tutorialBuildingData;
  std::shared_ptr<engine::Sprite> defaultSlotSprite;
  BuildingData tutorialGardenData;
  BuildingData tutorialModernHomeData;

  // The first building of that scene, or null.
  const BuildingData* Find(const std::string& sceneName) const;

  void FromJSON(const nlohmann::json& node, const std::string& source) override;
};

}  // namespace Game::Foundation