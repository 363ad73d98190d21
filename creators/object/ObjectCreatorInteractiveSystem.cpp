#include "creators/object/ObjectCreatorInteractiveSystem.h"

#include <cmath>

#include "creators/character/CreatorCells.h"
#include "core/IEntity.h"
#include "creators/object/EntityDisplayStand.h"
#include "creators/object/INewCreatorObject.h"
#include "creators/object/ObjectCreator.h"
#include "creators/object/ObjectCreatorLayout.h"
#include "engine/core/EnumNames.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameManager.h"
#include "foundation/SceneStack.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/config/SceneType.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/StorageManager.h"

namespace Game::inline Creators {

namespace {
constexpr float kSlide = 0.6f;

std::string Trimmed(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}
}  // namespace

nlohmann::json ObjectCreatorInteractiveSystem::MakeConfig(EntityType type, const std::string& path) {
  nlohmann::json config = nlohmann::json::object();
  PP_JSONHelper::SetSceneIDName(config, kSceneName);
  PP_JSONHelper::SetNextSceneType(config, SceneType::OBJECT_CREATOR);
  if (type != EntityType::None) {
    PP_JSONHelper::SetEntityCreatorType(config, type);
    PP_JSONHelper::SetEntityPath(config, path);
  }
  return config;
}

void ObjectCreatorInteractiveSystem::SetUp() {
  // The room's own set-up finds the camera, its size and the finger.
  InteractiveSystem::SetUp();
  fixedCamera_ = cameraPosition;
}

void ObjectCreatorInteractiveSystem::FrameStep() {
  InteractiveSystem::FrameStep();
  cameraPosition = fixedCamera_;
  if (engine::Camera* cam = Camera()) cam->transform()->SetLocalPosition(fixedCamera_);
}

engine::Vector2 ObjectCreatorInteractiveSystem::DisplayStandPos(EntityType type) const {
  return ObjectCreatorLayout::StandPosition(cameraPosition.x, cameraSize.x, panelRatio, type);
}

void ObjectCreatorInteractiveSystem::SetCanvas() {
  const float aspect = cameraSize.y > 0 ? cameraSize.x / cameraSize.y : 16.0f / 9.0f;
  panelRatio = ObjectCreatorLayout::PanelRatio(aspect);
  if (buttonsPanel) {
    const engine::Vector2 p = DisplayStandPos(EntityType::Hat);
    buttonsPanel->transform()->SetLocalPosition({p.x, p.y, 0});
  }
  engine::RectTransform* canvas = canvasRectTransform.get();
  ObjectCreator* editor = objectCreator.get();
  if (!canvas || !editor) return;
  const float a = panelRatio * canvas->rect().width - colorListWidth;
  if (editor->itemPanel) editor->itemPanel->SetSizeDelta({a, editor->itemPanel->sizeDelta().y});
  editor->categoryHideX = 3 - a;
  editor->categoryShowX = -a - colorListWidth + 5;
  editor->colorPanelShowX = 3 - a;
  editor->colorPanelHideX = colorListWidth - a;
  if (editor->colorPanel)
    editor->colorPanel->SetAnchoredPosition({editor->colorPanelHideX, editor->colorPanel->anchoredPosition().y});
  if (editor->categoryPanel)
    editor->categoryPanel->SetAnchoredPosition({editor->categoryHideX, editor->categoryPanel->anchoredPosition().y});
  if (creatorPanel) {
    const float width = a + colorListWidth + categoryListWidth;
    creatorPanel->SetSizeDelta({width, creatorPanel->sizeDelta().y});
    creatorPanel->SetAnchoredPosition({width, creatorPanel->anchoredPosition().y});
  }
  CalculateCellLayoutData(a);
}

void ObjectCreatorInteractiveSystem::CalculateCellLayoutData(float width) {
  const float available = width - gridPaddingLeft - gridPaddingRight - gridSpacing * (ObjectCreatorLayout::kRefColumnCount - 1);
  ObjectCreatorLayout::Cells c = ObjectCreatorLayout::CellLayout(width, available);
  // Three cells of the smallest size may not fit a narrow screen's list:
  // fewer columns then, rather than cells cut off at the screen's edge.
  while (c.padding < 0 && c.columns > 1) {
    --c.columns;
    c.padding = (width - c.cell * c.columns) / (c.columns + 1);
  }
  if (objectCreator) objectCreator->UpdateItemContentCellSize(c.columns, c.cell, c.cell, c.padding, c.padding);
}

engine::Routine ObjectCreatorInteractiveSystem::OnSceneLoaded(nlohmann::json configData) {
  isReady = false;
  co_await engine::Wait::NextFrame();
  SetCanvas();
  _configData = configData;
  systemHandler = GameplayHandler();
  if (objectCreator) objectCreator->Init(this);
  sceneId = Trimmed(PP_JSONHelper::GetSceneIDName(configData).value_or(""));
  onSceneLoadingCompleteAction.Invoke(configData);
  Open(configData);
  isReady = true;
}

void ObjectCreatorInteractiveSystem::Open(const nlohmann::json& config) {
  if (bgItemTransform) {
    const engine::Vector3 p = bgItemTransform->position();
    bgItemTransform->SetPosition({-cameraSize.x / 2 + 1, p.y, p.z});
    // The table's own things (swatch, pearl dish) answer the finger too.
    for (Core::IEntity* e : bgItemTransform->gameObject()->GetComponentsInChildren<Core::IEntity>())
      if (!e->HeldSystem()) e->SetISystem(this);
  }
  const EntityType type = PP_JSONHelper::GetEntityCreatorType(config);
  kindChosenHere_ = false;
  if (kindChooser) kindChooser->gameObject()->SetActive(type == EntityType::None);
  if (type == EntityType::None || !objectCreator) return;
  objectCreator->OnEntityTypeItemClick(type);
  SimulateObjectSlotSelectedFromGameScene(PP_JSONHelper::GetObjectPath(config).value_or(""));
  objectCreator->SelectFirstItemOfFirstCategory();
}

engine::Routine ObjectCreatorInteractiveSystem::OnSceneUnload() { co_return; }

INewCreatorObject* ObjectCreatorInteractiveSystem::GetNewObject() {
  ObjectCreator* editor = objectCreator.get();
  if (!editor || !editor->currentAssetManager) return nullptr;
  return GetEmptyCustomObject(
      CustomObjectPaths::NextFreePath(StorageManager::ExternalLocation(), editor->currentAssetManager->entityType));
}

INewCreatorObject* ObjectCreatorInteractiveSystem::GetEmptyCustomObject(const std::string& requested) {
  ObjectCreator* editor = objectCreator.get();
  if (!editor || !editor->currentAssetManager) {
    engine::Log::Warning("ObjectCreator: no kind chosen; nothing to open");
    return nullptr;
  }
  const EntityType kind = editor->currentAssetManager->entityType;
  std::string path = requested;
  // A path from outside names a design of this kind under "ObjectCreator/".
  const std::string prefix = std::string(CustomObjectPaths::kRoot) + EntityTypeName(kind) + "/";
  if (!path.empty()) {
    auto safe = CustomObjectPaths::Sanitise(path);
    if (!safe || path.compare(0, prefix.size(), prefix) != 0 || path.find('/', prefix.size()) != std::string::npos ||
        !CustomAssetManager::IsRecordGuid(path)) {
      engine::Log::Warning("ObjectCreator: \"" + path.substr(0, 120) + "\" is no design path; a new design is opened");
      path = CustomObjectPaths::NextFreePath(StorageManager::ExternalLocation(), kind);
    }
  }
  INewCreatorObject* tpl = AssetLoader::LoadCataloguedAsset<INewCreatorObject>(editor->currentAssetManager->creatorEntityGuid);
  if (!tpl) {
    engine::Log::Warning("ObjectCreator: the designer " + editor->currentAssetManager->creatorEntityGuid + " does not load");
    return nullptr;
  }
  INewCreatorObject* o = engine::Instantiate(tpl, transform());
  o->gameObject()->SetActive(true);
  o->Init();
  o->SetISystem(this);
  o->SetCustomizableData(path, nlohmann::json::object());
  o->SetMannequinData(*editor->currentAssetManager);
  return o;
}

INewCreatorObject* ObjectCreatorInteractiveSystem::OpenObject(const std::string& path) {
  // A stored design comes back as it was saved.
  if (!path.empty() && CustomAssetManager::IsRecordGuid(path) && CustomAssetManager::ReadRecord(path)) {
    if (auto* o = AssetLoader::LoadMannequinByGuid<INewCreatorObject>(path)) {
      ObjectCreator* editor = objectCreator.get();
      if (editor && editor->currentAssetManager && o->entityType == editor->currentAssetManager->entityType) {
        o->gameObject()->SetActive(true);
        o->transform()->SetParent(transform(), false);
        o->Init();
        o->SetISystem(this);
        // Read again now that it is in the scene (its stickers are scene objects).
        if (auto record = CustomAssetManager::ReadRecord(path)) o->SetCustomizableData(path, *record);
        return o;
      }
      engine::Destroy(o->gameObject());
    }
  }
  return GetEmptyCustomObject(path);
}

void ObjectCreatorInteractiveSystem::OnButtonClick(INewCreatorObject* object) {
  if (!object || !objectCreator) return;
  isCreatorOpen = true;
  engine::Tweens::Kill(object->transform());
  objectCreator->SetCreatorObject(object);
  SlideAnchoredX(creatorPanel.get(), 0, kSlide, /*outCubic=*/true);
}

void ObjectCreatorInteractiveSystem::SimulateObjectSlotSelected() { OnButtonClick(GetNewObject()); }

void ObjectCreatorInteractiveSystem::SimulateObjectSlotSelectedFromGameScene(const std::string& path) {
  OnButtonClick(OpenObject(path));
}

INewCreatorObject* ObjectCreatorInteractiveSystem::ResetObject(INewCreatorObject* object) {
  if (!object) return nullptr;
  INewCreatorObject* fresh = GetEmptyCustomObject(object->CustomizedGuid());
  if (!fresh) return nullptr;
  fresh->transform()->SetParent(object->transform()->parent(), false);
  object->SetISystem(nullptr);
  engine::Destroy(object->gameObject());
  return fresh;
}

void ObjectCreatorInteractiveSystem::ChooseKind(EntityType type) {
  if (type == EntityType::None || !objectCreator || objectCreator->creatorObject) return;
  if (kindChooser) kindChooser->gameObject()->SetActive(false);
  objectCreator->OnEntityTypeItemClick(type);
  SimulateObjectSlotSelected();
  if (!objectCreator->creatorObject) return;
  kindChosenHere_ = true;
  objectCreator->SelectFirstItemOfFirstCategory();
}

bool ObjectCreatorInteractiveSystem::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method != "ChooseKind") return InteractiveSystem::ReceiveMessage(method, arg);
  EntityType type = EntityType::None;
  if (TryParse(arg.stringParameter, type)) ChooseKind(type);
  return true;
}

bool ObjectCreatorInteractiveSystem::OnBackButton() {
  if (objectCreator) objectCreator->SaveData();
  INewCreatorObject* design = objectCreator ? objectCreator->creatorObject.get() : nullptr;
  GameManager* gm = GameManager::Find();
  if (!kindChosenHere_ || !design || !gm || gm->historyS.Count() < 2) return false;
  // The room below gets the new design to place; its own history entry
  // stays as it was, so the design is handed over once.
  SceneStack history = gm->historyS;
  history.Pop();
  SceneStack::Entry* below = history.Top();
  if (!below) return false;
  nlohmann::json config = below->second.is_object() ? below->second : nlohmann::json::object();
  config["objectPath"] = design->CustomizedGuid();
  const std::string scene = below->first;
  return GameManager::LoadScene(scene, config, std::move(history));
}

void ObjectCreatorInteractiveSystem::OnApplicationPause(bool paused) {
  if (!paused || !objectCreator || !objectCreator->creatorObject) return;
  CustomAssetManager::SaveCustomizable(objectCreator->creatorObject.get());
}

void ObjectCreatorInteractiveSystem::SerializeFields(engine::Fields& f) {
  InteractiveSystem::SerializeFields(f);
  f.ref("objectCreator", objectCreator);
  f.ref("canvasRectTransform", canvasRectTransform);
  f.ref("creatorPanel", creatorPanel);
  f.ref("buttonsPanel", buttonsPanel);
  f.ref("bgItemTransform", bgItemTransform);
  f.ref("kindChooser", kindChooser);
  f("colorListWidth", colorListWidth);
  f("categoryListWidth", categoryListWidth);
  f("gridPaddingLeft", gridPaddingLeft);
  f("gridPaddingRight", gridPaddingRight);
  f("gridSpacing", gridSpacing);
}

}  // namespace Game::inline Creators
