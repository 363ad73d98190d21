#pragma once
// The buildings of one selection scene: it hands them their descriptions and
// offers what is not a building (the character and object creators, the
// feedback form, the creator menu) and the tutorial's focus on one building.
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/IslandNames.h"
#include "core/IObject.h"
#include "tutorial/ITutorialTownMap.h"

namespace engine {
class Animator;
}

namespace Game::inline Foundation { class TownSelectorScriptable; }
namespace Game::inline App {

class PelkGlobeUrl;
class TownBuildingSelector;
class SceneSelectionItem;

class SceneSelectionScreen : public Core::IObject, public ITutorialTownMap {
  ENGINE_COMPONENT(SceneSelectionScreen)
 public:
  std::vector<PelkGlobeUrl*> moreAppsBuilding;
  std::vector<SceneSelectionItem*> sceneSelectionItems;
  // The tutorial's building slot: shown only while a tutorial runs; tapped
  // empty it offers the tutorial's building in the building popup.
  engine::Ref<SceneSelectionItem> tutorialItem;
  std::shared_ptr<TownSelectorScriptable> townData;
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
  void SetApartmentActiveForTutorial(IslandNames islandName) override;
  void SetPlusModeActiveForTutorial() override;
  SceneSelectionItem* GetSelectionItem(IslandNames islandName) const;
  Core::IObject* TutorialSlot() const override;
  engine::Signal<bool>* TutorialSlotTapped() override;
  Core::IObject* SelectionItem(IslandNames island) const override;
  void EnterPlayMode() override;
  void OpenBuildingPopup(TownBuildingSelector* slot);
  void KeptTwoLocationsTogether();

  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::App