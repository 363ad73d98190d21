/*
 * Turns pointer events on a town building into map scrolling or the opening of its room. SetData
 * copies the scene description into sceneInfo_ and has to run before a tap, since LoadScene only
 * logs a warning without one. CurrentSlot picks the storage slot, and both LoadScene and
 * ResetBuilding put it before sceneName to name the saved room, so the two must keep the same
 * scheme. ResetBuilding does its work in a callback that waits for the answer on the edit screen.
 */
#include "app/navigation/SceneSelectionItem.h"

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/config/TownType.h"
#include "foundation/data/SceneSelectonScriptable.h"
#include "app/navigation/BuildingEditScreen.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/storage/StorageManager.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline App {

namespace {
// Null when the item has no interactive system or the system has no scrolling layer; the pointer
// handlers then skip the scrolling.
Core::IOScrollingObject* ScrollingLayer(Core::IObject* self) {
  Core::InteractiveSystem* room = self->ISystem();
  return room ? room->scrollingListner.get() : nullptr;
}
}  // namespace

void SceneSelectionItem::OnCreated() {
  // Buildings stay where the map puts them: taps and drags only.
  isStatic = true;
  if (!engine::SceneManager::IsSceneInBuild(sceneName)) {
    engine::Log::Info(sceneName + " Not Added");
    gameObject()->SetActive(false);
  }
}

void SceneSelectionItem::SetData(const SceneSelectonScriptable* sceneData) {
  // Cleared first, so a failed lookup leaves no description from an earlier call behind.
  sceneInfo_.reset();
  // An empty building slot has no scene yet: nothing to look up.
  if (sceneData && !sceneName.empty())
    if (const SceneInfo* info = sceneData->GetSceneInfo(sceneName)) sceneInfo_ = *info;
  if (engine::SpriteRenderer* badge = playImage.get()) badge->SetSprite(playSprite);
}

Core::IObject* SceneSelectionItem::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (engine::SpriteRenderer* badge = playImage.get()) badge->SetColor({0.5f, 0.5f, 0.5f, 1});
  // The layer gets the press as well as the later drag and release, so a drag that begins on a
  // building still moves the map.
  if (Core::IOScrollingObject* layer = ScrollingLayer(this)) layer->OnPointerDown(worldPoint, pointerId);
  return this;
}

Core::IObject* SceneSelectionItem::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  if (Core::IOScrollingObject* layer = ScrollingLayer(this)) layer->OnPointerDrag(worldPoint, pointerId);
  return this;
}

Core::IObject* SceneSelectionItem::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  if (engine::SpriteRenderer* badge = playImage.get()) badge->SetColor({1, 1, 1, 1});
  if (Core::IOScrollingObject* layer = ScrollingLayer(this)) layer->OnPointerUp(worldPoint, pointerId);
  return this;
}

bool SceneSelectionItem::OnTap(engine::Vector2 /*worldPos*/, int /*pointerId*/) {
  if (!editMode) LoadScene();
  return true;
}

std::string SceneSelectionItem::CurrentSlot() const {
  const SceneBuilder* builder = SceneBuilder::Instance();
  // Without a builder this is a null JSON value, and the lookup below goes on to the fallback
  // unless it yields a slot.
  const nlohmann::json current = builder ? builder->currentConfigData : nlohmann::json();
  const std::optional<std::string> slot = PP_JSONHelper::GetSlotID(current);
  if (slot && !slot->empty()) return *slot;
  // Reached when the running configuration names no slot or an empty one. A description with
  // createMode set gives the custom town; no description at all gives the premade one.
  return sceneInfo_ && sceneInfo_->createMode ? TownType::CustomTown : TownType::PremadeTown;
}

void SceneSelectionItem::LoadScene() {
  if (!sceneInfo_) {
    engine::Log::Warning("Building " + sceneName + " has no scene description; nothing opens");
    return;
  }
  const SceneInfo& info = *sceneInfo_;
  const std::string slot = CurrentSlot();
  // This keeps the building's own id even in the tutorial, where only the id inside config is
  // replaced further down.
  sceneID = slot + sceneName;

  nlohmann::json config = nlohmann::json::object();
  PP_JSONHelper::SetSlotID(config, slot);
  config["playMode"] = true;
  config["onlyPlayScene"] = info.onlyPlayScene;
  PP_JSONHelper::SetSceneIDName(config, sceneID);
  PP_JSONHelper::SetWorldName(config, info.islandName);
  PP_JSONHelper::SetTownName(config, info.townName);
  PP_JSONHelper::SetNextSceneType(config, info.sceneType);
  // Must come after the general SetSceneIDName call above, because the tutorial's id on the next
  // lines overwrites the one set there.
  if (info.islandName == IslandNames::CharacterCreator) config["CharacterCreator"] = true;
  // The tutorial's room keeps its own save, whatever the building.
  if (GameManager::IsTutorialModeActive()) PP_JSONHelper::SetSceneIDName(config, "Apartment_Tutorial");

  GameManager::LoadScene(ToString(info.islandName), config);
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add(ParameterName::SceneName, sceneName + "_" + (slot == TownType::PremadeTown ? "PR" : "CR"))
      .Send();
}

void SceneSelectionItem::ResetBuilding() {
  // The answer may come after the building is gone, so the callback holds a Ref and checks it
  // instead of using this.
  engine::Ref<SceneSelectionItem> self(this);
  ShowBuildingEditScreen("Reset?", [self] {
    SceneSelectionItem* item = self.get();
    if (!item) return;
    const bool custom = item->sceneInfo_ && item->sceneInfo_->createMode;
    AnalyticsManager::Builder(EventName::BuildingReset)
        .Add(ParameterName::Category_01, item->sceneName + "_" + (custom ? "CR" : "PR"))
        .Send();
    // The child asked for a fresh room: its save goes, so it opens empty.
    const std::string save = item->CurrentSlot() + item->sceneName + ".json";
    if (StorageManager::Delete(save)) engine::Log::Info("Building reset: " + save + " deleted");
  });
}

void SceneSelectionItem::ShowBuildingEditScreen(const std::string& text, std::function<void()> callback) {
  UIScreen* loaded = ScreenManager::LoadScreen("BuildingEditScreen");
  auto* screen = dynamic_cast<BuildingEditScreen*>(loaded);
  if (!screen) {
    // A screen of another type was still created by LoadScreen, so it is destroyed here rather
    // than left behind unused.
    if (loaded) engine::Destroy(loaded->gameObject());
    return;
  }
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  screen->SetData(renderer ? renderer->sprite() : nullptr, text, std::move(callback));
  ScreenManager::SetScreen(screen);
}

bool SceneSelectionItem::ReceiveMessage(const std::string& method, const engine::MessageArg& /*arg*/) {
  // A message calls LoadScene directly, so unlike OnTap it does not look at editMode. Names not
  // listed here return false.
  if (method == "ResetBuilding") ResetBuilding();
  else if (method == "LoadScene") LoadScene();
  else return false;
  return true;
}

void SceneSelectionItem::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("sceneName", sceneName);
  f.ref("playImage", playImage);
  f.asset("playSprite", playSprite);
  f("editMode", editMode);
}

}  // namespace Game::App
