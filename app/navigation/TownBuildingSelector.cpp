/*
 * Turns a town slot into a building and remembers the choice. A tap on an empty slot asks for a
 * building through onEmptySlotTapped; SetBuilding then closes the popup and starts Place, which
 * updates the placement record, waits briefly and calls SetTown. From then on sceneName is filled,
 * so later taps go to the base class instead.
 */
#include "app/navigation/TownBuildingSelector.h"

#include "foundation/GameManager.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "foundation/data/TownSelectorScriptable.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/storage/StorageManager.h"
#include "library/Collider2DExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline App {

// Callers can index the result without a type check. Moving a malformed file aside keeps its
// content from being overwritten by the next Place that saves.
nlohmann::json TownBuildingSelector::ReadPlacements() {
  nlohmann::json node = StorageManager::ReadJsonNow(BuildingJsonPath, nlohmann::json::object());
  if (node.is_object()) return node;
  engine::Log::Warning(std::string(BuildingJsonPath) + " is not a JSON object; the slots start empty");
  StorageManager::MoveAside(BuildingJsonPath);
  return nlohmann::json::object();
}

void TownBuildingSelector::OnCreated() {
  // Slots stay put and stay active, whether or not their scene is known.
  isStatic = true;
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void TownBuildingSelector::SetTown(const BuildingData& data) {
  if (engine::SpriteRenderer* r = spriteRenderer.get()) r->SetSprite(data.sprite);
  // Without a sprite both colliders keep their size. A sprite 4 by 2 units with its centre at (0,
  // 1) gives a box of that size, offset by (0, 1).
  if (data.sprite) {
    if (engine::BoxCollider2D* box = MainCollider()) {
      const engine::Bounds b = data.sprite->bounds();
      box->SetSize({b.size().x, b.size().y});
      box->SetOffset({b.center.x, b.center.y});
      Library::Collider2DExtension::CopyFrom(TouchCollider(), box);
    }
  }
  // The slot now stands for this building: a tap opens its room.
  sceneName = data.sceneName;
  GameManager* gm = GameManager::Find();
  GameSceneDataScriptable* gameData = gm ? gm->GameSceneData() : nullptr;
  SetData(gameData ? gameData->CurrentSceneSelectionData() : nullptr);
}

bool TownBuildingSelector::OnTap(engine::Vector2 worldPos, int pointerId) {
  // In edit mode the tap is consumed before the signal is raised, so no listener hears of it.
  if (editMode) return true;
  onSlotAreaTapped.Invoke(false);
  if (IsEmpty()) {
    if (onEmptySlotTapped) onEmptySlotTapped(this);
    return true;
  }
  return SceneSelectionItem::OnTap(worldPos, pointerId);
}

void TownBuildingSelector::SetBuilding(const BuildingData* data, bool saveJson) {
  ScreenManager::SetScreen(nullptr);
  if (!data) return;
  StartCoroutine(Place(*data, saveJson));
}

// The building is taken by value because the coroutine outlives the caller's pointer. The
// colliders stay off until SetTown is done, so a second tap cannot start another placement during
// the pause.
engine::Routine TownBuildingSelector::Place(BuildingData data, bool saveJson) {
  ToggleAllColliders(false);
  nlohmann::json node = ReadPlacements();
  // The object name is the storage key: renaming a slot in the scene detaches it from its saved
  // building, and two slots with one name would share an entry.
  const std::string slot = gameObject()->GetName();
  auto it = node.find(slot);
  // Only "scene" is replaced, so other keys of this entry and the entries of other slots survive
  // the rewrite. Without saveJson the change stays in this local copy.
  if (it != node.end() && it->is_object()) {
    (*it)["scene"] = data.sceneName;
  } else {
    if (it != node.end()) engine::Log::Warning(std::string(BuildingJsonPath) + ": entry " + slot + " was not an object; replaced");
    node[slot] = {{"scene", data.sceneName}};
  }
  if (saveJson) StorageManager::Write(BuildingJsonPath, node.dump());
  co_await engine::Wait::Seconds(kPlaceDelay);
  SetTown(data);
  ToggleAllColliders(true);
  AnalyticsManager::Builder(EventName::SlotUsed)
      .Add(ParameterName::Category_01, slot + (GameManager::Find() && GameManager::Find()->CurrentTutorialSystem() ? "_Tutorial" : ""))
      .Send();
}

void TownBuildingSelector::SerializeFields(engine::Fields& f) {
  SceneSelectionItem::SerializeFields(f);
}

}  // namespace Game::App
