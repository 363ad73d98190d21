/*
 * Restores and saves the fixed scene items in play mode and steers the camera there. Loading and
 * saving meet in the "SceneItems" object, where each item's record sits under its scene-object
 * name. The unload routine fills the JSON that a later load hands back to the items. Camera and
 * entity set-up calls work on their own, apart from the shared room pointer.
 */
#include "core/GameSystemHandler.h"

#include "core/IEntity.h"
#include "core/IOScrollingObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/JsonMath.h"

namespace Core {

engine::Routine GameSystemHandler::OnSceneLoaded(nlohmann::json, nlohmann::json sceneData) {
  // Each fixed scene item reads its own entry (an empty one when absent).
  static const nlohmann::json kNone = nlohmann::json::object();
  // Binds a reference to the entry or to the static empty object, so nothing is copied. The
  // contains check comes first because operator[] on a mutable object would insert a missing key.
  const nlohmann::json& items =
      sceneData.is_object() && sceneData.contains("SceneItems") && sceneData["SceneItems"].is_object()
          ? sceneData["SceneItems"]
          : kNone;
  for (auto& item : sceneItems)
    if (IObject* o = item.get()) {
      // The name is the only key, so names must be unique among sceneItems: two items with one
      // name would read the same record, and on saving the later one would replace the earlier.
      auto it = items.find(o->GetName());
      o->FromJSON(it != items.end() ? *it : nlohmann::json::object());
    }
  co_return;
}

engine::Routine GameSystemHandler::OnSceneUnload(nlohmann::json* data) {
  RemoveExtraCharacters();
  SaveCharacterData();
  if (data) SaveSceneObjectsData(*data);
  co_return;
}

// Only x follows the scroller; y is kept from the caller and z is fixed at -50.
engine::Vector3 GameSystemHandler::UpdateCamera(engine::Vector3 cameraPosition) {
  float x = cameraPosition.x;
  if (iSystem && iSystem->scrollingListner) x = iSystem->scrollingListner->camPosition.x;
  return {x, cameraPosition.y, -50.0f};
}

engine::Routine GameSystemHandler::OnEnter(ISystemHandler*) { co_return; }

// Whoever awaits the exit is held for half a second before going on.
engine::Routine GameSystemHandler::OnExit(ISystemHandler*) { co_await engine::Wait::Seconds(0.5); }

void GameSystemHandler::InitIEntity(IEntity* iEntity) {
  if (iEntity) iEntity->InitInPlayMode();
}

void GameSystemHandler::SetCharacterPalette(Game::ISystemTab* tab, Game::CharacterPalette*) { Tab = tab; }

void GameSystemHandler::RemoveExtraCharacters() {}

void GameSystemHandler::SaveCharacterData() {}

void GameSystemHandler::SaveSceneObjectsData(nlohmann::json& data) {
  nlohmann::json items = nlohmann::json::object();
  for (auto& item : sceneItems)
    if (IObject* o = item.get()) {
      // The record starts with the world position and the local rotation, and ToJSON receives it
      // to build the final entry from.
      nlohmann::json record = nlohmann::json::object();
      record["pos"] = o->transform()->position();
      record["rot"] = o->transform()->localRotation();
      items[o->GetName()] = o->ToJSON(std::move(record));
    }
  data["SceneItems"] = std::move(items);
}

void GameSystemHandler::HidePalette() {}
void GameSystemHandler::ToggleCharacterPalette() {}
void GameSystemHandler::ToggleAnimationPalette() {}

}  // namespace Core
