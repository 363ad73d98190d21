#pragma once
// The list of buildings a slot can take: every building of the town data not
// placed yet, or, during the tutorial, only the tutorial's building (which is
// not written to the placement file).
#include <memory>
#include <string>
#include <vector>

#include "foundation/screens/UIScreen.h"
#include "tutorial/ITutorialTownMap.h"
#include "engine/ui/Signal.h"

namespace engine {
class Button;
class RectTransform;
class Transform;
}  // namespace engine

namespace Game::inline Foundation { struct BuildingData; }
namespace Game::inline Foundation { class TownSelectorScriptable; }
namespace Game::inline App {


class TownBuildingPopup : public UIScreen, public ITutorialBuildingPopup {
  ENGINE_COMPONENT(TownBuildingPopup)
 public:
  std::shared_ptr<TownSelectorScriptable> data;
  // Template of one entry: a button whose second image shows the building.
  engine::Ref<engine::Button> building;
  engine::Ref<engine::Transform> grid;
  engine::Ref<engine::RectTransform> handTapRectTransform;
  // The chosen building and whether to write it to the placement file.
  engine::Signal<const BuildingData&, bool> OnBuildingSelected;
  std::vector<std::string> placedBuildings;
  engine::Signal<const BuildingData&, bool>& BuildingSelected() override { return OnBuildingSelected; }

  // Fills the list with the buildings not in `list`.
  void SetPlacedBuildingData(const std::vector<std::string>& list);
  void SetBuilding(const BuildingData& buildingData);
  void BackButtonClick() { OnBack(); }

  void Init() override {}
  void UIUpdate() override {}
  void OnEnter(UIScreen* /*previous*/) override {}
  // Kept open while the tutorial runs.
  bool OnBack() override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void AddEntry(const BuildingData& b, bool save);
};

}  // namespace Game::App