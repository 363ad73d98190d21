/*
 * Runs the object creator's scene: it sizes the panels to the screen, opens a design on the stand,
 * keeps the strip of stored designs in step and hands a new design back to the room. Loading goes
 * through SetCanvas, the editor's Init and then Open, in that order. The kind must be chosen
 * first, since opening a design reads the editor's currentAssetManager. Open, the kind chooser and
 * the slots all end in OnButtonClick, which gives the object to the editor and refreshes the
 * strip. The editor's creatorObject is the shared record of what is open.
 */
#include "creators/object/ObjectCreatorInteractiveSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "creators/character/CreatorCells.h"
#include "core/IEntity.h"
#include "creators/object/EntityDisplayStand.h"
#include "creators/object/INewCreatorObject.h"
#include "creators/object/ObjectCreator.h"
#include "creators/object/ObjectCreatorLayout.h"
#include "creators/object/ObjectCreatorSlotCell.h"
#include "creators/object/ObjectCreatorSwipeHandler.h"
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
// Shared by the panel sliding in and the old design shrinking away, so both take the same time.
constexpr float kSlide = 0.6f;

std::string Trimmed(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}
}  // namespace

// With None, the type and path are left out of the config altogether.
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
  // Taken after the base set-up, which is what fills cameraPosition; FrameStep returns to this
  // value.
  fixedCamera_ = cameraPosition;
}

// The base step runs first and its camera position is then overwritten, so the view stays fixed
// whatever that step did to it.
void ObjectCreatorInteractiveSystem::FrameStep() {
  InteractiveSystem::FrameStep();
  cameraPosition = fixedCamera_;
  if (engine::Camera* cam = Camera()) cam->transform()->SetLocalPosition(fixedCamera_);
}

engine::Vector2 ObjectCreatorInteractiveSystem::DisplayStandPos(EntityType type) const {
  return ObjectCreatorLayout::StandPosition(cameraPosition.x, cameraSize.x, panelRatio, type);
}

// Works out every width and slide position from the canvas. panelRatio comes first, because
// DisplayStandPos and all the widths below read it.
void ObjectCreatorInteractiveSystem::SetCanvas() {
  // A camera size not yet known would divide by zero, so 16:9 stands in.
  const float aspect = cameraSize.y > 0 ? cameraSize.x / cameraSize.y : 16.0f / 9.0f;
  panelRatio = ObjectCreatorLayout::PanelRatio(aspect);
  if (buttonsPanel) {
    const engine::Vector2 p = DisplayStandPos(EntityType::Hat);
    buttonsPanel->transform()->SetLocalPosition({p.x, p.y, 0});
  }
  engine::RectTransform* canvas = canvasRectTransform.get();
  ObjectCreator* editor = objectCreator.get();
  if (!canvas || !editor) return;
  // The item panel gets the panel's share of the canvas less the colour column. For example, a
  // ratio of 0.5 on a 1920 wide canvas with a colour list of 100 gives 860, so the category list
  // hides at -857 and shows at -955, and the colour panel shows at -857 and hides at -760.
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
  if (slotStrip) {
    // Up to the panel's left edge, whatever the screen's shape.
    const float free = (1 - panelRatio) * canvas->rect().width - categoryListWidth - slotStripLeft - slotSpacing;
    // However little room is left, the strip keeps the width of one cell with a gap on either
    // side.
    slotStrip->SetSizeDelta({std::max(slotCellSize + 2 * slotSpacing, free), slotStrip->sizeDelta().y});
  }
  if (creatorPanel) {
    // The panel is parked one full width to the side, and OnButtonClick later slides it to 0.
    const float width = a + colorListWidth + categoryListWidth;
    creatorPanel->SetSizeDelta({width, creatorPanel->sizeDelta().y});
    creatorPanel->SetAnchoredPosition({width, creatorPanel->anchoredPosition().y});
  }
  CalculateCellLayoutData(a);
}

void ObjectCreatorInteractiveSystem::CalculateCellLayoutData(float width) {
  // Only the gaps between the reference number of columns count, hence one fewer than the columns.
  const float available = width - gridPaddingLeft - gridPaddingRight - gridSpacing * (ObjectCreatorLayout::kRefColumnCount - 1);
  ObjectCreatorLayout::Cells c = ObjectCreatorLayout::CellLayout(width, available);
  // Three cells of the smallest size may not fit a narrow screen's list:
  // fewer columns then, rather than cells cut off at the screen's edge.
  while (c.padding < 0 && c.columns > 1) {
    // Each dropped column shares the freed width among the gaps. A width of 300 with three cells
    // of 120 has padding (300 - 360) / 4 = -15; two columns give (300 - 240) / 3 = 20 and the loop
    // ends. It stops at one column even if the padding is still negative.
    --c.columns;
    c.padding = (width - c.cell * c.columns) / (c.columns + 1);
  }
  if (objectCreator) objectCreator->UpdateItemContentCellSize(c.columns, c.cell, c.cell, c.padding, c.padding);
}

// The config is taken by value because the routine is suspended for a frame and needs its own copy
// afterwards. isReady stays false until Open has finished.
engine::Routine ObjectCreatorInteractiveSystem::OnSceneLoaded(nlohmann::json configData) {
  isReady = false;
  co_await engine::Wait::NextFrame();
  SetCanvas();
  _configData = configData;
  systemHandler = GameplayHandler();
  // The editor is set up before Open, which already asks it to choose a kind.
  if (objectCreator) objectCreator->Init(this);
  sceneId = Trimmed(PP_JSONHelper::GetSceneIDName(configData).value_or(""));
  onSceneLoadingCompleteAction.Invoke(configData);
  Open(configData);
  isReady = true;
}

// Puts the scene into its starting state, then either leaves the kind chooser showing or opens the
// design named in the config.
void ObjectCreatorInteractiveSystem::Open(const nlohmann::json& config) {
  if (bgItemTransform) {
    const engine::Vector3 p = bgItemTransform->position();
    // One unit in from half the view's width to the left of the origin: a view 20 wide puts the
    // table at -9.
    bgItemTransform->SetPosition({-cameraSize.x / 2 + 1, p.y, p.z});
    // The table's own things (swatch, pearl dish) answer the finger too.
    for (Core::IEntity* e : bgItemTransform->gameObject()->GetComponentsInChildren<Core::IEntity>())
      if (!e->HeldSystem()) e->SetISystem(this);
  }
  const EntityType type = PP_JSONHelper::GetEntityCreatorType(config);
  // These two mark a design begun through the chooser. They are cleared here so that OnBackButton
  // does not hand over one from an earlier opening.
  kindChosenHere_ = false;
  chosenPath_.clear();
  if (kindChooser) kindChooser->gameObject()->SetActive(type == EntityType::None);
  if (slotStrip) slotStrip->gameObject()->SetActive(false);
  if (stickerSheet) stickerSheet->gameObject()->SetActive(false);
  if (slotTemplate) slotTemplate->gameObject()->SetActive(false);
  // Without a kind nothing can be opened yet; ChooseKind carries on from here.
  if (type == EntityType::None || !objectCreator) return;
  // The kind comes before the object, since OpenObject compares against it, and the first item is
  // selected last, when there is an object on the stand.
  objectCreator->OnEntityTypeItemClick(type);
  SimulateObjectSlotSelectedFromGameScene(PP_JSONHelper::GetObjectPath(config).value_or(""));
  objectCreator->SelectFirstItemOfFirstCategory();
}

engine::Routine ObjectCreatorInteractiveSystem::OnSceneUnload() { co_return; }

// Returns null until a kind is chosen. The path is the next free one of that kind in external
// storage.
INewCreatorObject* ObjectCreatorInteractiveSystem::GetNewObject() {
  ObjectCreator* editor = objectCreator.get();
  if (!editor || !editor->currentAssetManager) return nullptr;
  return GetEmptyCustomObject(
      CustomObjectPaths::NextFreePath(StorageManager::ExternalLocation(), editor->currentAssetManager->entityType));
}

// Builds a blank design of the current kind from its designer template. It does not read any
// record stored at the path, which is what lets ResetObject use it to start a design over. Null
// comes back when no kind is chosen or the template does not load.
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
    // All four tests must pass, and the name must sit directly in the kind's folder: under the
    // prefix "ObjectCreator/Hat/", a path such as "ObjectCreator/Hat/a/b" is turned down for its
    // further slash. An empty path skips the tests and stays empty.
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
  // The empty object gives the design its path but no stored look.
  o->SetCustomizableData(path, nlohmann::json::object());
  o->SetMannequinData(*editor->currentAssetManager);
  return o;
}

// Falls back to a blank design at the same path when there is no readable record, it does not
// load, or it turns out to be of another kind.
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
      // The loaded object is of the wrong kind and already exists, so it is removed before the
      // blank one takes its place.
      engine::Destroy(o->gameObject());
    }
  }
  return GetEmptyCustomObject(path);
}

// The common end of every way to open a design. A null object is ignored, so callers can pass on
// the result of an opening that failed.
void ObjectCreatorInteractiveSystem::OnButtonClick(INewCreatorObject* object) {
  if (!object || !objectCreator) return;
  isCreatorOpen = true;
  // A tween still running on the object would go on moving it on the stand.
  engine::Tweens::Kill(object->transform());
  objectCreator->SetCreatorObject(object);
  SlideAnchoredX(creatorPanel.get(), 0, kSlide, /*outCubic=*/true);
  // Comes after SetCreatorObject, because the strip reads the editor's creatorObject to mark the
  // open slot.
  RefreshSlots();
  if (stickerSheet) stickerSheet->Refresh();
}

// Lists the kind's stored designs, lowest number first, from files named by the kind, an
// underscore and digits.
std::vector<std::string> ObjectCreatorInteractiveSystem::StoredDesigns(EntityType type) {
  const std::string kind = EntityTypeName(type);
  const std::string folder = std::string(CustomObjectPaths::kRoot) + kind;
  const std::string stem = kind + "_";
  std::vector<std::pair<long, std::string>> found;
  for (const std::string& file : StorageManager::ListFiles(StorageManager::ExternalLocation() + folder)) {
    const std::string name = file.substr(file.find_last_of('/') + 1);
    // At most six digits are accepted, which also keeps the number within what std::stol can
    // return. For the stem "Hat_", "Hat_12" passes, while "Hat_" and "Hat_1234567" are skipped.
    if (name.size() <= stem.size() || name.size() > stem.size() + 6 || name.compare(0, stem.size(), stem) != 0) continue;
    const std::string digits = name.substr(stem.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    found.emplace_back(std::stol(digits), folder + "/" + name);
  }
  // Pairs sort by their number first, so 2 comes before 10, which sorting by name would reverse.
  std::sort(found.begin(), found.end());
  // A folder filled from outside lists only the latest designs.
  if (found.size() > kMaxListedDesigns) found.erase(found.begin(), found.end() - kMaxListedDesigns);
  std::vector<std::string> out;
  for (auto& [n, path] : found) out.push_back(std::move(path));
  return out;
}

// Clones, fills and appends one slot cell. InitCell comes before PlaceObject, and nothing is
// appended when the template or parent is missing.
ObjectCreatorSlotCell* ObjectCreatorInteractiveSystem::SlotInstantiate(
    const std::string& path, ObjectCreatorSlotCell* cellTemplate, engine::RectTransform* parent,
    std::vector<engine::Ref<ObjectCreatorSlotCell>>& cellList) {
  if (!cellTemplate || !parent) return nullptr;
  ObjectCreatorSlotCell* cell = engine::Instantiate(cellTemplate, parent);
  cell->gameObject()->SetActive(true);
  cell->InitCell(this);
  cell->PlaceObject(path);
  cellList.emplace_back(cell);
  return cell;
}

// Hidden cells are passed over because they still hold the path of an earlier filling.
ObjectCreatorSlotCell* ObjectCreatorInteractiveSystem::SlotOf(const std::string& path) const {
  for (const auto& c : slotCells)
    if (c && c->gameObject()->activeSelf() && c->creatorPath == path) return c.get();
  return nullptr;
}

// Matches the strip to the stored designs of the current kind, then marks and lays out the cells.
// It needs a chosen kind and does nothing without one.
void ObjectCreatorInteractiveSystem::RefreshSlots() {
  ObjectCreator* editor = objectCreator.get();
  if (!slotStrip || !slotContent || !slotTemplate || !editor || !editor->currentAssetManager) return;
  std::vector<std::string> paths = StoredDesigns(editor->currentAssetManager->entityType);
  const std::string open = editor->creatorObject ? editor->creatorObject->CustomizedGuid() : "";
  // A new design has no file yet, so its path is added at the end and it still gets a slot.
  if (!open.empty() && std::find(paths.begin(), paths.end(), open) == paths.end()) paths.push_back(open);
  // Cells are reused (a tapped cell may be the one asking), extras hidden.
  size_t i = 0;
  for (; i < paths.size(); ++i) {
    if (i < slotCells.size() && slotCells[i]) {
      slotCells[i]->gameObject()->SetActive(true);
      slotCells[i]->PlaceObject(paths[i]);
    } else if (i < slotCells.size()) {
      // The cell at this position is gone and is replaced in place. SlotInstantiate's append goes
      // to a throwaway list, so slotCells does not grow by a second entry.
      std::vector<engine::Ref<ObjectCreatorSlotCell>> one;
      slotCells[i] = SlotInstantiate(paths[i], slotTemplate.get(), slotContent.get(), one);
    } else {
      SlotInstantiate(paths[i], slotTemplate.get(), slotContent.get(), slotCells);
    }
  }
  for (; i < slotCells.size(); ++i)
    if (slotCells[i]) slotCells[i]->gameObject()->SetActive(false);
  // Looked up only now, when the cells carry their new paths and the extras are hidden.
  currOpenedObjectSlot = SlotOf(open);
  for (const auto& c : slotCells)
    if (c) c->MarkOpen(c.get() == currOpenedObjectSlot.get());
  slotStrip->gameObject()->SetActive(true);
  LayOutSlots();
}

// Places the visible cells in one row, counting only those, so hidden ones leave no gap.
void ObjectCreatorInteractiveSystem::LayOutSlots() {
  int shown = 0, openAt = -1;
  const float step = slotCellSize + slotSpacing;
  for (const auto& c : slotCells) {
    if (!c || !c->gameObject()->activeSelf()) continue;
    if (auto* rt = c->GetComponent<engine::RectTransform>()) {
      rt->SetSizeDelta({slotCellSize, slotCellSize});
      // Positions are cell centres. With cells of 100 and gaps of 10 the step is 110, and the
      // centres fall at x 60, 170, 280 and y -60.
      rt->SetAnchoredPosition({slotSpacing + step * shown + slotCellSize / 2, -slotSpacing - slotCellSize / 2});
    }
    if (c.get() == currOpenedObjectSlot.get()) openAt = shown;
    ++shown;
  }
  const float width = slotSpacing + step * shown;
  slotContent->SetSizeDelta({width, slotCellSize + 2 * slotSpacing});
  // The design on the stand stays in view.
  const float view = slotStrip->rect().width;
  float x = 0;
  // Shifts the row left just far enough to show the open cell's right edge. With the same sizes,
  // the fifth cell ends at 10 + 110 * 5 = 560, so a view of 400 gives -160; a cell that already
  // fits leaves the row at 0.
  if (openAt >= 0 && slotSpacing + step * (openAt + 1) > view) x = view - (slotSpacing + step * (openAt + 1));
  slotContent->SetAnchoredPosition({x, 0});
}

// Swaps the design on the stand for the one in the tapped slot: keep or drop the old one, send it
// off, then open the new one.
void ObjectCreatorInteractiveSystem::OnObjectSlotSelected(ObjectCreatorSlotCell* slot) {
  ObjectCreator* editor = objectCreator.get();
  if (!slot || !editor || !editor->currentAssetManager) return;
  INewCreatorObject* current = editor->creatorObject.get();
  // Tapping the design already open changes nothing. A slot with an empty path asks for a new
  // design, so it is let through.
  if (current && current->CustomizedGuid() == slot->creatorPath && !slot->creatorPath.empty()) return;
  // Copied now, because RefreshSlots reuses cells and may give this one another path.
  const std::string path = slot->creatorPath;
  if (current) {
    // A design the child changed, or one already kept, is saved; a fresh
    // one left untouched is not kept.
    if (current->edited || CustomAssetManager::ReadRecord(current->CustomizedGuid())) editor->SaveData();
    else current->SetISystem(nullptr);
    // With no open design, the refresh lists only what is stored, so an untouched new design loses
    // its slot. ReverseTransition comes after it in order to find the slot the old design now has.
    editor->creatorObject = nullptr;
    RefreshSlots();
    ReverseTransition(current);
  }
  currOpenedObjectSlot = slot;
  INewCreatorObject* next = path.empty() ? GetNewObject() : OpenObject(path);
  OnButtonClick(next);
}

// Shrinks the old design towards its slot and then destroys it. Without a slot or a camera the
// target stays where the object is, so it shrinks on the spot.
void ObjectCreatorInteractiveSystem::ReverseTransition(INewCreatorObject* object) {
  if (!object) return;
  engine::Transform* t = object->transform();
  engine::Tweens::Kill(t);
  // Reparenting keeps the world position, so the object does not jump before it starts to move.
  t->SetParent(transform(), true);
  engine::Vector3 target = t->position();
  ObjectCreatorSlotCell* slot = SlotOf(object->CustomizedGuid());
  engine::Camera* cam = Camera();
  if (slot && cam) {
    if (auto* rt = slot->GetComponent<engine::RectTransform>()) {
      const engine::Vector2 c = rt->worldRect().center();
      const engine::Vector3 w = cam->ScreenToWorldPoint({c.x, c.y, 0});
      // Only x and y come from the slot; the object keeps its own depth.
      target = {w.x, w.y, t->position().z};
    }
  }
  // The callback runs when the tween ends, and the object may be gone by then, so it holds a Ref
  // and checks it.
  engine::Ref<engine::SceneObject> leaving = object->gameObject();
  engine::DOMove(t, target, kSlide);
  engine::DOScale(t, engine::Vector3{0.1f, 0.1f, 1}, kSlide)->OnComplete([leaving] {
    if (engine::SceneObject* o = leaving.get()) engine::Destroy(o);
  });
}

void ObjectCreatorInteractiveSystem::SimulateObjectSlotSelected() { OnButtonClick(GetNewObject()); }

void ObjectCreatorInteractiveSystem::SimulateObjectSlotSelectedFromGameScene(const std::string& path) {
  OnButtonClick(OpenObject(path));
}

// Swaps the object for a blank one at its path, under the same parent. If no blank one can be
// made, the old one is left as it was. The editor's creatorObject is not changed here, so the
// caller has to pass on the returned object.
INewCreatorObject* ObjectCreatorInteractiveSystem::ResetObject(INewCreatorObject* object) {
  if (!object) return nullptr;
  INewCreatorObject* fresh = GetEmptyCustomObject(object->CustomizedGuid());
  if (!fresh) return nullptr;
  fresh->transform()->SetParent(object->transform()->parent(), false);
  // Let go of the system before being destroyed, as for an untouched design in
  // OnObjectSlotSelected.
  object->SetISystem(nullptr);
  engine::Destroy(object->gameObject());
  return fresh;
}

// Starts a new design of the chosen kind. It does nothing while a design is open, so a second tap
// on the chooser cannot replace the first.
void ObjectCreatorInteractiveSystem::ChooseKind(EntityType type) {
  if (type == EntityType::None || !objectCreator || objectCreator->creatorObject) return;
  if (kindChooser) kindChooser->gameObject()->SetActive(false);
  objectCreator->OnEntityTypeItemClick(type);
  SimulateObjectSlotSelected();
  if (!objectCreator->creatorObject) return;
  kindChosenHere_ = true;
  // Remembered so that OnBackButton can tell this design from others opened later through the
  // strip.
  chosenPath_ = objectCreator->creatorObject->CustomizedGuid();
  objectCreator->SelectFirstItemOfFirstCategory();
}

// The message counts as handled even when its text names no kind; it is then dropped and not
// passed to the base.
bool ObjectCreatorInteractiveSystem::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method != "ChooseKind") return InteractiveSystem::ReceiveMessage(method, arg);
  EntityType type = EntityType::None;
  if (TryParse(arg.stringParameter, type)) ChooseKind(type);
  return true;
}

bool ObjectCreatorInteractiveSystem::OnBackButton() {
  // Saving comes first, since the check below looks for the record on disk.
  if (objectCreator) objectCreator->SaveData();
  GameManager* gm = GameManager::Find();
  // Only the new design the chooser opened goes to the room, once it is
  // kept; a saved design picked from the list is already somewhere.
  if (!kindChosenHere_ || chosenPath_.empty() || !CustomAssetManager::ReadRecord(chosenPath_) || !gm ||
      gm->historyS.Count() < 2)
    return false;
  // The room below gets the new design to place; its own history entry
  // stays as it was, so the design is handed over once.
  SceneStack history = gm->historyS;
  // Takes this scene's entry off the copy, so that the top is the scene to return to. This is why
  // at least two entries are needed above.
  history.Pop();
  SceneStack::Entry* below = history.Top();
  if (!below) return false;
  // Anything but a JSON object is replaced by an empty one, because nlohmann::json throws when a
  // string key is set on an array or a plain value.
  nlohmann::json config = below->second.is_object() ? below->second : nlohmann::json::object();
  config["objectPath"] = chosenPath_;
  // Copied out because below points into history, which is moved away in the call that follows.
  const std::string scene = below->first;
  return GameManager::LoadScene(scene, config, std::move(history));
}

// A paused app may be ended without another call, so the open design is stored now. It stays open,
// and resuming does nothing here.
void ObjectCreatorInteractiveSystem::OnApplicationPause(bool paused) {
  if (!paused || !objectCreator || !objectCreator->creatorObject) return;
  CustomAssetManager::SaveCustomizable(objectCreator->creatorObject.get());
}

// The quoted names are the keys these fields are stored under, so they have to match the scene
// data even if a member is renamed.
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
  f.ref("slotStrip", slotStrip);
  f.ref("slotContent", slotContent);
  f.ref("slotTemplate", slotTemplate);
  f.ref("stickerSheet", stickerSheet);
  f("slotStripLeft", slotStripLeft);
  f("slotCellSize", slotCellSize);
  f("slotSpacing", slotSpacing);
}

}  // namespace Game::inline Creators
