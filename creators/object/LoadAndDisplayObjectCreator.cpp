/*
 * Runs the round trip between a room stand and the object creator. A tap on an empty stand picks a
 * free path and loads the creator scene, ToJSON stores that path with the room, and FromJSON later
 * loads the design found there and parents it to the stand. When that child leaves, OnChildRemoved
 * returns the stand to its empty state. The palette button opens the same scene without choosing a
 * path.
 */
#include "creators/object/LoadAndDisplayObjectCreator.h"

#include "core/ID.h"
#include "core/InteractiveSystem.h"
#include "creators/object/ObjectCreatorInteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "foundation/GameManager.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/storage/StorageManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventName.h"
#include "services/analytics/ParameterName.h"

namespace Game::inline Creators {

void LoadAndDisplayObjectCreator::Init() {
  IObject::Init();
  isStatic = true;
  displayItem = gameObject()->GetComponent<IDisplayItem>();
  if (displayItem) displayItem->Init();
}

void LoadAndDisplayObjectCreator::ShowOwnSprite(bool on) {
  if (auto* r = GetComponent<engine::SpriteRenderer>()) r->SetEnabled(on);
}

bool LoadAndDisplayObjectCreator::OnTap(engine::Vector2, int) {
  if (createdObject) return false;
  if (GameManager::IsTutorialModeActive()) return false;
  // Must be set before LoadScene, because ToJSON writes this member when the room is saved.
  objectPath = CustomObjectPaths::NextFreePath(StorageManager::ExternalLocation(), creatorType);
  AnalyticsManager::Builder(EventName::SceneOpened).Add(ParameterName::CategoryName, "ObjectCreator").Send();
  nlohmann::json config = ObjectCreatorInteractiveSystem::MakeConfig(creatorType, objectPath);
  PP_JSONHelper::SetSceneIDName(config, sceneName);
  // The room is saved on the way out, with the new path.
  GameManager::LoadScene(sceneName, config);
  return true;
}

Core::IObject* LoadAndDisplayObjectCreator::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  // Touching the stand picks up what it shows.
  if (Core::IObject* o = createdObject.get()) return o->OnPointerDown(worldPoint, pointerId);
  return nullptr;
}

void LoadAndDisplayObjectCreator::OnChildRemoved(Core::IEntity* child) {
  // The null test matters: on an empty stand createdObject is null as well and would match a null
  // child.
  if (child && child == createdObject.get()) {
    createdObject = nullptr;
    // With the path cleared, the next save no longer ties the design to this stand.
    objectPath.clear();
    ShowOwnSprite(true);
    if (displayItem) displayItem->ResetDisplayItem();
  }
  IObject::OnChildRemoved(child);
}

nlohmann::json LoadAndDisplayObjectCreator::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  // Indexing a JSON value such as an array or a string by key throws, so a node that is no object
  // is replaced first.
  if (!node.is_object()) node = nlohmann::json::object();
  node["objectPath"] = objectPath;
  return node;
}

void LoadAndDisplayObjectCreator::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  // Cleared up front, so each early return below leaves a stand with no path.
  objectPath.clear();
  if (!node.is_object()) return;
  auto it = node.find("objectPath");
  if (it == node.end() || !it->is_string()) return;
  const std::string path = *it;
  if (path.empty()) return;
  // Only a design of this stand's kind, under the creator's folder.
  const std::string prefix = std::string(CustomObjectPaths::kRoot) + EntityTypeName(creatorType) + "/";
  // A Shirt stand takes "ObjectCreator/Shirt/Shirt_0" but refuses a path under
  // "ObjectCreator/Hat/". The path comes from saved data, so it is checked before it is used to
  // read a record.
  if (!CustomObjectPaths::Sanitise(path) || path.compare(0, prefix.size(), prefix) != 0 ||
      !CustomAssetManager::IsRecordGuid(path)) {
    // Cut to 120 characters so that a damaged save can't flood the log.
    engine::Log::Warning(GetName() + ": \"" + path.substr(0, 120) + "\" is no design path; the stand is empty");
    return;
  }
  // This happens when a tap reserved a path but no design was saved under it. As objectPath is
  // still empty, the next tap looks for a free path anew.
  if (!CustomAssetManager::ReadRecord(path)) return;  // never stored: the stand stays empty
  Core::IObject* tpl = AssetLoader::LoadAssetByGUID<Core::IObject>(path);
  if (!tpl) return;
  Core::IObject* o = tpl;
  // Stored only once the design has loaded, so a path is kept only with something to show.
  objectPath = path;
  o->gameObject()->SetActive(true);
  if (Core::InteractiveSystem* room = ISystem()) o->SetISystem(room);
  const engine::Vector3 p = transform()->position();
  o->SetPosition({p.x + displayOffset.x, p.y + displayOffset.y, p.z + displayOffset.z});
  o->SetParent(this, transform());
  // OnChildRemoved compares against this reference, so without it picking the design up would not
  // empty the stand.
  createdObject = o;
  ShowOwnSprite(false);
  // Looked up again in case the record is read before Init has run.
  if (!displayItem) displayItem = gameObject()->GetComponent<IDisplayItem>();
  if (displayItem) displayItem->SetItemOnDisplay(o);
}

void LoadAndDisplayObjectCreator::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  std::string kind = EntityTypeName(creatorType);
  f("creatorType", kind);
  // The kind also decides which path prefix FromJSON accepts, so changing it on a stand makes it
  // refuse designs saved for the old kind.
  creatorType = ParseEntityType(kind);
  f("sceneName", sceneName);
  f("displayOffset", displayOffset);
}

void ObjectCreatorPaletteButton::Init() {
  IObject::Init();
  isStatic = true;
}

void ObjectCreatorPaletteButton::InitAsPaletteObject() { id = Core::ID::NOTDRAGGABLE; }

bool ObjectCreatorPaletteButton::OnTap(engine::Vector2, int) {
  AnalyticsManager::Builder(EventName::SceneOpened).Add(ParameterName::Category_01, "ObjectCreator").Send();
  GameManager::LoadScene(ObjectCreatorInteractiveSystem::kSceneName, ObjectCreatorInteractiveSystem::MakeConfig());
  return true;
}

}  // namespace Game::inline Creators
