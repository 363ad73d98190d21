/*
 * Gathers the buildings below it, hands them their scene descriptions and runs the actions that
 * are not tied to one building. Init has to come first: it fills sceneSelectionItems, which the
 * island lookup and the tutorial focus methods walk through, and it connects the tutorial slot to
 * OpenBuildingPopup. The tutorial reaches its slot, a building or play mode through the overrides.
 * Button messages arrive in ReceiveMessage and lead to the creators, the feedback screen or the
 * menu toggle, and the creator loads pass a ready-made configuration to GameManager.
 */
#include "app/navigation/SceneSelectionScreen.h"

#include "foundation/GameManager.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "app/navigation/PelkGlobeUrl.h"
#include "app/navigation/SceneSelectionItem.h"
#include "app/navigation/SelectionScenePlayBtn.h"
#include "app/navigation/TownBuildingPopup.h"
#include "app/navigation/TownBuildingSelector.h"
#include "foundation/data/TownSelectorScriptable.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/screens/UIScreen.h"
#include "foundation/storage/StorageManager.h"
#include "core/InteractiveSystem.h"
#include "creators/character/CharacterCreatorInteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/platform/FileUtil.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline App {

void SceneSelectionScreen::Init() {
  isStatic = true;
  sceneSelectionItems = GetComponentsInChildren<SceneSelectionItem>(false);
  GameManager* gm = GameManager::Find();
  GameSceneDataScriptable* data = gm ? gm->GameSceneData() : nullptr;
  const SceneSelectonScriptable* table = data ? data->sceneSelectionDataAndroid.get() : nullptr;
  // SetData is called even when the table is null: the item then holds no description but still
  // gets its badge sprite.
  for (SceneSelectionItem* item : sceneSelectionItems) item->SetData(table);
  // The tutorial's slot is part of the town only while the tutorial runs.
  if (auto* slot = dynamic_cast<TownBuildingSelector*>(tutorialItem.get())) {
    const bool tutorial = gm && gm->CurrentTutorialSystem();
    slot->gameObject()->SetActive(tutorial);
    // The slot stores this callback, so it holds a Ref and does nothing once the screen is gone.
    engine::Ref<SceneSelectionScreen> self(this);
    slot->onEmptySlotTapped = [self](TownBuildingSelector* s) {
      if (SceneSelectionScreen* screen = self.get()) screen->OpenBuildingPopup(s);
    };
  }
}

void SceneSelectionScreen::OpenBuildingPopup(TownBuildingSelector* slot) {
  UIScreen* loaded = ScreenManager::LoadScreen("TownBuildingPopup");
  auto* popup = dynamic_cast<TownBuildingPopup*>(loaded);
  if (!popup) {
    if (loaded) engine::Destroy(loaded->gameObject());
    return;
  }
  popup->data = townData;
  engine::Ref<TownBuildingSelector> target(slot);
  // Connected before the popup is shown, so a choice cannot arrive without a listener. The Ref
  // covers a slot that disappears while the popup is open.
  popup->OnBuildingSelected.AddListener([target](const BuildingData& building, bool save) {
    if (TownBuildingSelector* s = target.get()) s->SetBuilding(&building, save);
  });
  popup->SetPlacedBuildingData({});
  ScreenManager::SetScreen(popup);
}

Core::IObject* SceneSelectionScreen::TutorialSlot() const {
  SceneSelectionItem* item = tutorialItem.get();
  // A slot that is switched off, itself or through a parent, counts as no slot, so callers must
  // expect null.
  return item && item->gameObject()->activeInHierarchy() ? item : nullptr;
}

engine::Signal<bool>* SceneSelectionScreen::TutorialSlotTapped() {
  auto* slot = dynamic_cast<TownBuildingSelector*>(tutorialItem.get());
  // The signal lives inside the slot, so the pointer is valid only as long as the slot exists. It
  // is null when tutorialItem is not a TownBuildingSelector.
  return slot ? &slot->onSlotAreaTapped : nullptr;
}

Core::IObject* SceneSelectionScreen::SelectionItem(IslandNames island) const { return GetSelectionItem(island); }

void SceneSelectionScreen::EnterPlayMode() {
  GameManager* gm = GameManager::Find();
  auto* town = gm ? dynamic_cast<SelectionScenePlayBtn*>(gm->TownMap()) : nullptr;
  // The check keeps a second call from starting the zoom, the sound and the new content check
  // again.
  if (town && !town->IsEnteredPlayMode()) town->OnPlayButtonPress();
}

void SceneSelectionScreen::ChangeScene(SceneSelectionItem* item) {
  // This goes through OnTap and not LoadScene, so an item in edit mode stays closed here too.
  if (item) item->OnTap(item->transform()->position(), 0);
}

void SceneSelectionScreen::ToggleCreatorButton() {
  // The flag starts false, so the first call plays anim1, the second anim0, and so on. It flips
  // even when there is no animator.
  if (engine::Animator* a = anim.get()) a->Play(_isToggle ? "anim0" : "anim1");
  _isToggle = !_isToggle;
}

void SceneSelectionScreen::LoadCharacterCreatorScene() {
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add(ParameterName::CategoryName, "SelectionScreen_CharacterCreator")
      .Send();
  GameManager::LoadScene(CharacterCreatorInteractiveSystem::kSceneName, CharacterCreatorInteractiveSystem::MakeConfig());
}

void SceneSelectionScreen::LoadObjectCreatorScene(const std::string& creatorTypeString) {
  // The exact text "Dress" selects Shirt; any other text, an empty one included, selects Hat.
  const EntityType type = creatorTypeString == "Dress" ? EntityType::Shirt : EntityType::Hat;
  const std::string typeName = ToString(type);
  const std::string baseName = "ObjectCreator/" + typeName + "/" + typeName + "_";
  const std::string root = StorageManager::ExternalLocation();
  const std::string folder = root + "ObjectCreator/" + typeName;
  // The first free design number, never more than the folder's file count.
  int n = 0;
  if (engine::FileUtil::IsDirectory(folder)) {
    const size_t count = StorageManager::ListFiles(folder).size();
    // The number moves on only while a design of that number exists. With 0 and 1 present in a
    // folder of two files, n goes 0, 1, 2 and the new design becomes 2; with only 0 and 2 present
    // it stays at 1 and fills the gap. A missing folder leaves n at 0.
    for (size_t i = 0; i < count && i < StorageManager::ListFiles(folder).size(); ++i)
      if (engine::FileUtil::Exists(root + baseName + std::to_string(n))) ++n;
  }
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add(ParameterName::CategoryName, "SelectionScreen_ObjectCreator")
      .Send();
  nlohmann::json config = nlohmann::json::object();
  config["CreatorFromLevelSelecton"] = true;
  PP_JSONHelper::SetSceneIDName(config, "ObjectCreator");
  PP_JSONHelper::SetNextSceneType(config, SceneType::OBJECT_CREATOR);
  PP_JSONHelper::SetEntityCreatorType(config, type);
  // The path goes into the configuration without the storage root, which was added above only for
  // the checks on disk.
  PP_JSONHelper::SetEntityPath(config, baseName + std::to_string(n));
  // Back from the designer leads to the matching shop.
  SceneStack history;
  history.Push(type == EntityType::Shirt ? "ClothesShop" : "HatShop");
  GameManager::LoadScene("ObjectCreator", config, std::move(history));
}

void SceneSelectionScreen::LoadFeedback() {
  if (UIScreen* s = ScreenManager::LoadScreen("Feedback")) ScreenManager::SetScreen(s);
}

void SceneSelectionScreen::SetApartmentActiveForTutorial(IslandNames islandName) {
  for (SceneSelectionItem* item : sceneSelectionItems) {
    const SceneInfo* info = item ? item->GetSceneInfo() : nullptr;
    // Buildings without a description are switched off as well, since they cannot be matched to
    // the island. Nothing in this class turns the colliders on again.
    if (item && (!info || info->islandName != islandName)) item->ToggleAllColliders(false);
  }
  for (PelkGlobeUrl* globe : moreAppsBuilding)
    if (globe) globe->ToggleAllColliders(false);
}

void SceneSelectionScreen::SetPlusModeActiveForTutorial() {
  // Compares pointers, so the tutorial's slot is the one building that stays touchable.
  for (SceneSelectionItem* item : sceneSelectionItems)
    if (item && item != tutorialItem.get()) item->ToggleAllColliders(false);
}

SceneSelectionItem* SceneSelectionScreen::GetSelectionItem(IslandNames islandName) const {
  for (SceneSelectionItem* item : sceneSelectionItems) {
    const SceneInfo* info = item ? item->GetSceneInfo() : nullptr;
    // When several buildings share an island, the first in list order wins. Items without a
    // description are passed over.
    if (info && info->islandName == islandName) return item;
  }
  return nullptr;
}

void SceneSelectionScreen::KeptTwoLocationsTogether() {
  Core::InteractiveSystem* room = ISystem();
  for (engine::SceneObject* group : ABTestBuildings) {
    if (!group) continue;
    // Buildings inside these groups get the same interactive system as this screen, which is what
    // their pointer handlers use to find the scrolling layer.
    for (SceneSelectionItem* item : group->GetComponentsInChildren<SceneSelectionItem>(false)) item->SetISystem(room);
  }
}

bool SceneSelectionScreen::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method == "ToggleCreatorButton") ToggleCreatorButton();
  else if (method == "LoadCharacterCreatorScene") LoadCharacterCreatorScene();
  else if (method == "LoadObjectCreatorScene") LoadObjectCreatorScene(arg.stringParameter);
  else if (method == "LoadFeedback") LoadFeedback();
  else return false;
  return true;
}

void SceneSelectionScreen::SerializeFields(engine::Fields& f) {
  // sceneSelectionItems is left out on purpose of this list, because Init collects it from the
  // children.
  IObject::SerializeFields(f);
  f.refs("moreAppsBuilding", moreAppsBuilding);
  f.ref("tutorialItem", tutorialItem);
  f.asset("townData", townData);
  f.refs("ABTestBuildings", ABTestBuildings);
  f.ref("anim", anim);
}

}  // namespace Game::App
