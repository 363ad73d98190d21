#pragma once
// The town-map steps that lead the child into the tutorial apartment.
#include "foundation/config/IslandNames.h"
#include "tutorial/TutorialAction.h"

namespace Core {
class IObject;
}

namespace Game::inline Foundation { struct BuildingData; }
namespace Game::inline Tutorial {

class ITutorialBuildingPopup;
class ITutorialTownMap;

// The tutorial's building slot: first empty (its tap opens the building
// popup), later with its building (its tap opens the apartment). Done when
// what the tap opens is there. With no town map on screen (the apartment
// is already open) there is nothing to tap and the step is done at once.
class BuildingSlotTapAction : public TutorialAction {
 public:
  // The pan towards a slot beyond the right edge of the view.
  static constexpr float kPanMargin = 6.0f;
  static constexpr float kPanSmoothTime = 1.8f;
  explicit BuildingSlotTapAction(std::string eventName);
  ITutorialTownMap* sceneSelectionScreen = nullptr;
  engine::Ref<Core::IObject> tutorialSceneItem;

  void InitEvent() override;
  void UpdateEvent() override;
  void ExitEvent() override;
  void SlotAreaClicked(bool isEmpty);

 private:
  bool tapped_ = false;
};

// The building popup: done when the child picks the tutorial's building.
// When no popup is up it is done as soon as the building's scene loads.
class BuildingSelectorAction : public TutorialAction {
 public:
  explicit BuildingSelectorAction(std::string eventName);
  ITutorialBuildingPopup* buildingPopupScreen = nullptr;

  void InitEvent() override;
  void UpdateEvent() override {}
  void ExitEvent() override;
  void BuildingSelected(const BuildingData& building, bool save);

 private:
  engine::Ref<engine::Object> popupObject_;
};

// The old town map: the apartment building (Mansion02); done when its scene loads.
class SceneOpenAction : public TutorialAction {
 public:
  explicit SceneOpenAction(std::string eventName);
  ITutorialTownMap* sceneSelectionScreen = nullptr;
  engine::Ref<Core::IObject> apartmentSelectionItem;
  IslandNames island = IslandNames::Mansion02;

  void InitEvent() override;
  void UpdateEvent() override {}
  void ExitEvent() override;
  void NewSceneLoaded(const std::string& sceneName);
};

}  // namespace Game::Tutorial