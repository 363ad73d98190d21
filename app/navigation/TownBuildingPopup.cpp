/*
 * Fills a grid with one button per building on offer and reports the chosen one through
 * OnBuildingSelected. SetPlacedBuildingData decides what is offered and AddEntry clones the
 * template for it; a click then raises the signal with the building and a save flag. The popup
 * does not store the choice itself: that is left to the signal's listeners.
 */
#include "app/navigation/TownBuildingPopup.h"

#include <algorithm>

#include "foundation/GameManager.h"
#include "foundation/data/TownSelectorScriptable.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::inline App {

void TownBuildingPopup::AddEntry(const BuildingData& b, bool save) {
  engine::Button* tpl = building.get();
  engine::Transform* parent = grid.get();
  if (!tpl || !parent) return;
  engine::Button* entry = engine::Instantiate(tpl, parent);
  if (!entry) return;
  entry->gameObject()->SetActive(true);
  const auto images = entry->GetComponentsInChildren<engine::Image>(true);
  if (images.size() > 1) images[1]->SetSprite(b.sprite);
  // The listener keeps a checked reference and its own copy of the building, so a click neither
  // touches a destroyed popup nor depends on the caller's b.
  engine::Ref<TownBuildingPopup> self(this);
  const BuildingData chosen = b;
  entry->onClick.AddListener([self, chosen, save] {
    if (TownBuildingPopup* p = self.get()) {
      if (save) p->SetBuilding(chosen);
      else p->OnBuildingSelected.Invoke(chosen, false);
    }
  });
}

// Buildings are matched by sceneName and keep the order of the data. With buildings A, B and C and
// a list holding B, entries for A and C are added.
void TownBuildingPopup::SetPlacedBuildingData(const std::vector<std::string>& list) {
  placedBuildings = list;
  if (!data) return;
  if (GameManager::IsTutorialModeActive()) {
    AddEntry(data->tutorialBuildingData, false);
    engine::Transform* parent = grid.get();
    engine::RectTransform* hand = handTapRectTransform.get();
    // The hand becomes a child of the grid's last entry, so it moves along with that button.
    if (hand && parent && parent->childCount() > 0) {
      hand->SetParent(parent->GetChild(parent->childCount() - 1), false);
      hand->SetAnchoredPosition({0, 0});
      hand->gameObject()->SetActive(true);
    }
    return;
  }
  for (const BuildingData& b : data->buildingData)
    if (std::find(placedBuildings.begin(), placedBuildings.end(), b.sceneName) == placedBuildings.end()) AddEntry(b, true);
}

void TownBuildingPopup::SetBuilding(const BuildingData& buildingData) { OnBuildingSelected.Invoke(buildingData, true); }

// BackButtonClick comes through here too, so the on-screen button is blocked during the tutorial
// just like the back key.
bool TownBuildingPopup::OnBack() {
  if (GameManager::IsTutorialModeActive()) return false;
  return UIScreen::OnBack();
}

bool TownBuildingPopup::ReceiveMessage(const std::string& method, const engine::MessageArg& /*arg*/) {
  if (method == "BackButtonClick") BackButtonClick();
  else return false;
  return true;
}

void TownBuildingPopup::SerializeFields(engine::Fields& f) {
  UIScreen::SerializeFields(f);
  f.asset("data", data);
  f.ref("building", building);
  f.ref("grid", grid);
  f.ref("handTapRectTransform", handTapRectTransform);
}

}  // namespace Game::App
