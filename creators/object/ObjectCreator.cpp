/*
 * Carries one design from choice of kind to saved record: picking a kind loads its stand and
 * categories, picking a category fills the item and colour lists, and picking an entry applies it
 * to the design. Init sets iSystem and builds the two list data sources, so it comes first. The
 * kind picked sets currentAssetManager, and the stand, lists and draggable stickers are all looked
 * up through it. currItemCategoryType is passed along when an asset is applied. Scene messages
 * arrive through ReceiveMessage.
 */
#include "creators/object/ObjectCreator.h"

#include <algorithm>
#include <cstdlib>

#include "creators/character/RecyclingList.h"
#include "creators/object/DraggableCreatorItem.h"
#include "creators/object/EntityDisplayStand.h"
#include "creators/object/ClothCreatorObject.h"
#include "creators/object/INewCreatorObject.h"
#include "creators/object/ObjectCreatorCells.h"
#include "creators/object/ObjectCreatorDataSources.h"
#include "creators/object/ObjectCreatorInteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/GameManager.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/sound/SoundManager.h"

namespace Game::inline Creators {

namespace {
// Moves only x: y is read afresh on each update, so a change of y made meanwhile is kept. The
// running tween is killed first, and the new one takes rt as its target so the next Kill can find
// it. Otherwise a quick show and hide would leave two tweens pulling one panel.
void SlideX(engine::RectTransform* rt, float x, float duration) {
  if (!rt) return;
  engine::Tweens::Kill(rt);
  auto t = engine::DOFloat([rt] { return rt->anchoredPosition().x; },
                           [rt](float v) { rt->SetAnchoredPosition({v, rt->anchoredPosition().y}); }, x, duration);
  t->SetTarget(rt);
  t->SetEase(engine::Ease::OutQuad);
}
}  // namespace

// Both are defined here, where RenderTexture and the data source are complete types: the header
// only forward-declares them, and unique_ptr needs the full type to delete its object.
ObjectCreator::ObjectCreator() = default;
ObjectCreator::~ObjectCreator() = default;

void ObjectCreator::Init(ObjectCreatorInteractiveSystem* system) {
  iSystem = system;
  // Init can run again: the managers are loaded once, while the data sources below are rebuilt
  // each time. A key that does not load is logged and left out of the list.
  if (!loaded_) {
    loaded_ = true;
    for (const std::string& key : assetManagerKeys) {
      if (auto m = engine::Assets::Load<EntityAssetManager>(key)) EntityCreatorAssetManagerList.push_back(m);
      else engine::Log::Warning("ObjectCreator: the asset manager " + key + " did not load");
    }
  }
  recyclableEntityAssetData = std::make_unique<RecyclableEntityAssetDataSource>(this, "Item_");
  recyclableColorAssetData = std::make_unique<RecyclableEntityAssetDataSource>(this, "Colour_");
  if (itemScrollRect) {
    recyclableEntityAssetData->scroll = itemScrollRect->scrollRect.get();
    itemScrollRect->Initialize(recyclableEntityAssetData.get());
  }
  if (colorScrollRect) colorScrollRect->Initialize(recyclableColorAssetData.get());
  if (categoryDataSource) categoryDataSource->Init(this);
  if (transparentSprite) CreatorCellLook::transparentSprite = transparentSprite;
  if (emptyItemSprite) CreatorCellLook::emptyItemSprite = emptyItemSprite;
  ResetAllCategorySubPanels();
}

std::shared_ptr<EntityCreatorAssetManagerBase> ObjectCreator::GetAssetManager(EntityType type) const {
  for (const auto& m : EntityCreatorAssetManagerList)
    if (m && m->entityType == type) return m;
  return nullptr;
}

// Tapping the kind already open does nothing, so the design in progress stays. A kind without a
// manager is refused before any state changes. The order of calls matters: UpdateCategoryData sets
// currentAssetManager, from which SetDisplayStand gets the stand's path, and SetScreenshotCamera
// then reads the position of the current stand.
void ObjectCreator::OnEntityTypeItemClick(EntityType type) {
  if (currentAssetManager && currentAssetManager->entityType == type) return;
  std::shared_ptr<EntityCreatorAssetManagerBase> m = GetAssetManager(type);
  if (!m) {
    engine::Log::Warning(std::string("ObjectCreator: no asset manager for ") + EntityTypeName(type));
    return;
  }
  UpdateCategoryData(m);
  creatorObject = nullptr;
  PlayPoof();
  SetDisplayStand(type);
  SetScreenshotCamera(type);
  PlayAudio(itemClickAudio);
}

void ObjectCreator::UpdateCategoryData(const std::shared_ptr<EntityCreatorAssetManagerBase>& manager) {
  currentAssetManager = manager;
  // Without this, a first category of the same type as the last one picked would be taken for a
  // repeat by OnCategorySelected, and its items would not load.
  currItemCategoryType = ItemCategoryType::None;
  if (categoryDataSource && manager) categoryDataSource->ReloadCategory(manager->GetEntityItemCategories());
}

// Stands are made once per kind and kept in the dictionary: the first pick of Hat instantiates a
// stand and stores it, and a later return to Hat only switches it back on.
void ObjectCreator::SetDisplayStand(EntityType type) {
  auto it = entityDisplayStandDictionary.find(type);
  if (it != entityDisplayStandDictionary.end() && it->second) {
    currentDisplayStand = it->second;
  } else if (currentAssetManager && iSystem) {
    EntityDisplayStand* tpl = AssetLoader::LoadAssetByPath<EntityDisplayStand>(currentAssetManager->entityDisplayStand);
    if (!tpl) {
      engine::Log::Warning("ObjectCreator: the stand " + currentAssetManager->entityDisplayStand + " does not load");
      return;
    }
    EntityDisplayStand* stand = engine::Instantiate(tpl, iSystem->transform());
    stand->gameObject()->SetActive(true);
    const engine::Vector2 p = iSystem->DisplayStandPos(type);
    stand->transform()->SetPosition({p.x, p.y, 0});
    entityDisplayStandDictionary[type] = stand;
    currentDisplayStand = stand;
  }
  for (auto& [t, s] : entityDisplayStandDictionary)
    if (s) s->gameObject()->SetActive(s == currentDisplayStand);
}

// Only hats get a render target. The camera is centred on the stand's position plus
// localEntityPos, the offset SetCreatorObject also uses for the hat: a stand at (3, 1) with an
// offset of (0, 2) puts the camera at (3, 3, -50).
void ObjectCreator::SetScreenshotCamera(EntityType type) {
  if (type != EntityType::Hat || !creatorCamera || !currentDisplayStand) return;
  hatTarget_ = std::make_unique<engine::RenderTexture>(kHatTextureSize, kHatTextureSize);
  creatorCamera->SetTargetTexture(hatTarget_.get());
  const engine::Vector3 s = currentDisplayStand->transform()->position();
  creatorCamera->transform()->SetPosition(
      {s.x + currentDisplayStand->localEntityPos.x, s.y + currentDisplayStand->localEntityPos.y, -50});
}

// Null just clears the design. A shirt or hat is attached to the current stand, so the stand must
// be set first; other kinds keep the place they were given. The effect is moved last, to follow
// the final position.
void ObjectCreator::SetCreatorObject(INewCreatorObject* object) {
  creatorObject = object;
  if (!object) return;
  if ((object->entityType == EntityType::Shirt || object->entityType == EntityType::Hat) && currentDisplayStand) {
    object->transform()->SetParent(currentDisplayStand->transform(), false);
    object->transform()->SetLocalPosition(currentDisplayStand->localEntityPos);
  }
  if (poofEffect) {
    const engine::Vector3 p = object->transform()->position();
    poofEffect->transform()->SetPosition({p.x, p.y, -36});
  }
}

// A tap on the category already shown is ignored. Otherwise the cell prototype and the assets are
// both set before ReloadData, so the list reloads with the new pair. If no template bears the name
// in cellTemplate, the earlier prototype stays.
void ObjectCreator::OnCategorySelected(const ItemCategory& category) {
  if (category.categoryType == currItemCategoryType) return;
  currItemCategoryType = category.categoryType;
  currItemCategory = category;
  ResetAllCategorySubPanels();
  const bool sleeves = category.categoryType == ItemCategoryType::ShirtSleeve;
  if (sleeveWingPanel && sleeves) sleeveWingPanel->SetActive(true);
  // The item grid starts below the sleeve buttons while they show.
  if (itemScrollRect)
    if (auto* rt = itemScrollRect->GetComponent<engine::RectTransform>())
      rt->SetOffsetMax({rt->offsetMax().x, sleeves ? -kSleevePanelHeight : 0.0f});
  if (itemScrollRect)
    for (auto& t : itemTemplates)
      if (t && t->GetName() == category.cellTemplate) itemScrollRect->SetPrototype(t.get());
  if (recyclableEntityAssetData && currentAssetManager)
    recyclableEntityAssetData->UpdateObjectAssetItemList(currentAssetManager->GetAllWearableAssetsList(category.categoryType));
  if (itemScrollRect) itemScrollRect->ReloadData();
  PlayAudio(categoryClickAudio);
  if (category.canEditColor && recyclableColorAssetData && currentAssetManager) {
    recyclableColorAssetData->UpdateObjectAssetItemList(currentAssetManager->GetAllColorAssetsList(category.categoryType));
    if (colorScrollRect) colorScrollRect->ReloadData();
    SlidePanels(true);
  } else {
    SlidePanels(false);
  }
}

void ObjectCreator::OnItemClick(const std::shared_ptr<CustomizableAsset>& asset) {
  if (!creatorObject || !asset) return;
  creatorObject->ApplyWearableAsset(asset, currItemCategoryType);
  auto* colourable = dynamic_cast<IColorable*>(asset.get());
  // The colour panel needs two consents: an asset that cannot be recoloured hides it even in a
  // category that allows colour, and so does an asset that is not IColorable, for which the cast
  // gives null.
  SlidePanels(colourable && colourable->CanEditColor() && currItemCategory.canEditColor);
  PlayAudio(itemClickAudio);
}

void ObjectCreator::OnColorItemClick(const std::shared_ptr<CustomizableAsset>& asset) {
  if (!creatorObject || !asset) return;
  creatorObject->ApplyColorAsset(asset, currItemCategoryType);
  PlayAudio(itemClickAudio);
  if (recyclableEntityAssetData) recyclableEntityAssetData->UpdateCellColors();
}

void ObjectCreator::ResetAllCategorySubPanels() {
  if (sleeveWingPanel) sleeveWingPanel->SetActive(false);
}

// The width is recorded for the cell look even when there is no list. spacingX doubles as the side
// padding: 3 columns of 180 with a spacing of 15 take 540, plus 30 between them and 30 at the
// sides, 600 in all.
void ObjectCreator::UpdateItemContentCellSize(int columns, float cellWidth, float cellHeight, float spacingX, float spacingY) {
  displayCellSize = cellWidth;
  CreatorCellLook::displayCellSize = cellWidth;
  if (!itemScrollRect) return;
  itemScrollRect->columns = columns;
  itemScrollRect->cellSize = {cellWidth, cellHeight};
  itemScrollRect->spacing = {spacingX, spacingY};
  itemScrollRect->paddingLeft = itemScrollRect->paddingRight = spacingX;
}

// Returns null when no kind is picked, Init has not run or the prefab does not load, so the caller
// must check. The item gets its system before its Init and its asset after it.
DraggableCreatorItem* ObjectCreator::GetDraggableItem(const std::shared_ptr<CustomizableAsset>& asset, engine::Vector2 p) {
  if (!currentAssetManager || !iSystem) return nullptr;
  DraggableCreatorItem* tpl = AssetLoader::LoadAssetByPath<DraggableCreatorItem>(currentAssetManager->draggableItemPrefab);
  if (!tpl) {
    engine::Log::Warning("ObjectCreator: the sticker " + currentAssetManager->draggableItemPrefab + " does not load");
    return nullptr;
  }
  DraggableCreatorItem* item = engine::Instantiate(tpl, iSystem->transform());
  item->gameObject()->SetActive(true);
  item->transform()->SetPosition({p.x, p.y, 0});
  item->SetISystem(iSystem);
  item->Init();
  item->SetData(asset);
  return item;
}

// Only cloth takes sleeves; for another design, or none, the cast gives null and nothing happens.
// The index is clamped before it becomes a SleeveWing, so 5 turns into 2 and -1 into 0.
void ObjectCreator::ToggleShirtSleeveWing(int index) {
  if (auto* cloth = dynamic_cast<ClothCreatorObject*>(creatorObject.get()))
    cloth->ApplySleeveWing(currItemCategoryType, static_cast<SleeveWing>(std::clamp(index, 0, 2)));
}

void ObjectCreator::SelectFirstItemOfFirstCategory() {
  if (categoryDataSource) categoryDataSource->SelectFirstCategory();
}

void ObjectCreator::PlaySoundOnButtonPress(const std::string& clip) { PlayAudio(clip, 0.4f); }

void ObjectCreator::SaveData() {
  INewCreatorObject* o = creatorObject.get();
  if (!o) return;
  // The images first: the record names the pictures that were written.
  o->SaveData(creatorCamera.get());
  // A failed record is logged and the remaining steps still run. The system is detached last, once
  // the images, record and analytics are done with the design.
  if (!CustomAssetManager::SaveCustomizable(o)) engine::Log::Warning("ObjectCreator: the record of " + o->CustomizedGuid() + " was not written");
  o->SendAnalyticsEvents();
  o->SetISystem(nullptr);
}

void ObjectCreator::GreenButtonClicked() {
  if (!creatorObject) return;
  if (GameManager* gm = GameManager::GetOrCreate()) gm->OnBack();
}

void ObjectCreator::UIScreenCallBack() { SaveData(); }

void ObjectCreator::OnReset() {
  if (!creatorObject) return;
  StartCoroutine(ResetRoutine());
}

// The design and system are looked up after the one-frame wait, because either may have changed
// meanwhile. SetCreatorObject goes before OnReset, so the fresh design is in place when it resets.
// If ResetObject gives null, creatorObject is left as it is.
engine::Routine ObjectCreator::ResetRoutine() {
  PlayPoof();
  co_await engine::Wait::NextFrame();
  INewCreatorObject* old = creatorObject.get();
  if (!old || !iSystem) co_return;
  INewCreatorObject* fresh = iSystem->ResetObject(old);
  if (!fresh) co_return;
  SetCreatorObject(fresh);
  fresh->OnReset();
}

void ObjectCreator::SlidePanels(bool showColors) {
  SlideX(colorPanel.get(), showColors ? colorPanelShowX : colorPanelHideX, kPanelSlide);
  SlideX(categoryPanel.get(), showColors ? categoryShowX : categoryHideX, kPanelSlide);
}

void ObjectCreator::PlayAudio(const std::string& id, float volume) {
  SoundManager* sm = iSystem ? iSystem->Audio() : nullptr;
  if (!sm) sm = SoundManager::Instance();
  if (sm) sm->PlayOneShot(id, volume);
}

void ObjectCreator::PlayPoof() {
  if (poofEffect) poofEffect->Play();
}

bool ObjectCreator::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  const int index = std::atoi(arg.stringParameter.c_str());
  if (method == "GreenButtonClicked") GreenButtonClicked();
  else if (method == "UIScreenCallBack") UIScreenCallBack();
  else if (method == "OnReset") OnReset();
  else if (method == "ToggleShirtSleeveWing") ToggleShirtSleeveWing(index);
  else if (method == "OnEntityTypeItemClick") {
    // An unknown kind name is dropped, yet the message still counts as handled; false is kept for
    // unknown method names.
    EntityType t = EntityType::None;
    if (TryParse(arg.stringParameter, t)) OnEntityTypeItemClick(t);
  } else return false;
  return true;
}

// The strings are the keys of the authored data, so renaming a member must leave its key alone.
void ObjectCreator::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("assetManagerKeys", assetManagerKeys);
  f.ref("itemScrollRect", itemScrollRect);
  f.ref("colorScrollRect", colorScrollRect);
  f.ref("categoryDataSource", categoryDataSource);
  f.ref("colorPanel", colorPanel);
  f.ref("categoryPanel", categoryPanel);
  f.ref("itemPanel", itemPanel);
  f.ref("sleeveWingPanel", sleeveWingPanel);
  f.ref("creatorCamera", creatorCamera);
  f.ref("poofEffect", poofEffect);
  f.refs("itemTemplates", itemTemplates);
  f.asset("transparentSprite", transparentSprite);
  f.asset("emptyItemSprite", emptyItemSprite);
  f.asset("selectColorSprite", selectColorSprite);
  f("selectCategoryColor", selectCategoryColor);
  f("unselectCategoryColor", unselectCategoryColor);
  f("selectItemColor", selectItemColor);
  f("unselectItemColor", unselectItemColor);
  f("selectBorderColor", selectBorderColor);
  f("unselectBorderColor", unselectBorderColor);
  f("itemClickAudio", itemClickAudio);
  f("categoryClickAudio", categoryClickAudio);
}

}  // namespace Game::inline Creators
