#pragma once
// The buildings of one selection scene: it hands them their descriptions and
// offers what is not a building (the character and object creators, the
// feedback form, the creator menu) and the tutorial's focus on one building.
#include <string>
#include <vector>

#include "foundation/config/IslandNames.h"
#include "core/IObject.h"

namespace engine {
class Animator;
}

namespace Game::inline App {

class PelkGlobeUrl;
class SceneSelectionItem;

class SceneSelectionScreen : public Core::IObject {
  ENGINE_COMPONENT(SceneSelectionScreen)
 public:
  std::vector<PelkGlobeUrl*> moreAppsBuilding;
  std::vector<SceneSelectionItem*> sceneSelectionItems;
  engine::Ref<SceneSelectionItem> tutorialItem;
  std::vector<engine::SceneObject*> ABTestBuildings;
  engine::Ref<engine::Animator> anim;
  bool _isToggle = false;

  void OnCreated() override {}
  void Init() override;
  void OnReleased() override {}

  // As if the building had been tapped.
  void ChangeScene(SceneSelectionItem* item);
  void ToggleCreatorButton();
  void LoadCharacterCreatorScene();
  // "Dress" opens the clothes designer, anything else the hat designer.
  void LoadObjectCreatorScene(const std::string& creatorTypeString);
  void LoadFeedback();
  void SetApartmentActiveForTutorial(IslandNames islandName);
  void SetPlusModeActiveForTutorial();
  SceneSelectionItem* GetSelectionItem(IslandNames islandName) const;
  void KeptTwoLocationsTogether();

  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::App