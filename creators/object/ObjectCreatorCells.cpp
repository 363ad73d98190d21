/*
 * Connects list cells to ObjectCreator. A category cell reports its category or one of its
 * sub-categories, an item cell applies its asset as an item or as a colour, and the drag cell also
 * lets an asset be pulled out of the list as a sticker. Cells are reused, so each ConfigureCell
 * resets what the earlier entry left. A drag is judged once, at its start, as scrolling or pulling
 * out, and that holds until OnEndDrag.
 */
#include "creators/object/ObjectCreatorCells.h"

#include <cmath>

#include "core/IInputSystem.h"
#include "creators/object/DraggableCreatorItem.h"
#include "creators/object/DragSpawnerRules.h"
#include "creators/object/ObjectCreator.h"
#include "creators/object/ObjectCreatorCategoryUI.h"
#include "creators/object/ObjectCreatorInteractiveSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/assets/AssetLoader.h"

namespace Game::inline Creators {

void EntityCategoryCell::ConfigureCell(const ItemCategory& category) {
  itemCategory = category;
  BindButton();
  if (icon) icon->SetSprite(engine::Assets::Load<engine::Sprite>(category.categoryIcon));
  if (bgImage && objectCreator) bgImage->SetColor(objectCreator->unselectCategoryColor);
  if (expandable) {
    // After BindButton, which clears the button's listeners.
    expandable->Init();
    // Bound once per cell: the listener keeps only the slot index, and OnSubCategoryClick looks
    // that index up in the current itemCategory, so it stays right after the cell is reused.
    if (!subBound_) {
      subBound_ = true;
      for (size_t i = 0; i < expandable->subCategoryBg.size(); ++i)
        if (auto* slot = expandable->subCategoryBg[i].get())
          if (auto* b = slot->GetComponent<engine::Button>())
            b->onClick.AddListener([this, i] { OnSubCategoryClick(static_cast<int>(i)); });
    }
    const auto& subs = itemCategory.subCategoryType;
    expandable->SetSubCategoryCount(static_cast<int>(subs.size()));
    // Named after the cell, so each slot can be found on its own ("Category_0_Sub_1").
    for (size_t i = 0; i < expandable->subCategoryBg.size(); ++i)
      if (auto* slot = expandable->subCategoryBg[i].get())
        slot->gameObject()->SetName(gameObject()->GetName() + "_Sub_" + std::to_string(i));
    for (size_t i = 0; i < subs.size() && i < subCategoryIcons.size(); ++i)
      if (subCategoryIcons[i]) subCategoryIcons[i]->SetSprite(engine::Assets::Load<engine::Sprite>(subs[i].categoryIcon));
    // The cell may have been left open by its last use; it starts shut and with no slot marked.
    expandable->Collapse();
    MarkSubCategory(ItemCategoryType::None);
  }
  gameObject()->SetActive(true);
}

// Gives the sub-category picked last, the first one if none in the list matches, or null when the
// category has none. The pointer leads into itemCategory, so it is good only until the cell is
// configured again.
const ItemCategory* EntityCategoryCell::CurrentSubCategory() const {
  const auto& subs = itemCategory.subCategoryType;
  if (subs.empty()) return nullptr;
  for (const ItemCategory& s : subs)
    if (s.categoryType == itemCategory.lastLoadedSubCategory) return &s;
  return &subs.front();
}

void EntityCategoryCell::MarkSubCategory(ItemCategoryType type) {
  if (!expandable || !objectCreator) return;
  const auto& subs = itemCategory.subCategoryType;
  for (size_t i = 0; i < expandable->subCategoryBg.size() && i < subs.size(); ++i)
    if (auto* slot = expandable->subCategoryBg[i].get())
      slot->SetColor(subs[i].categoryType == type ? objectCreator->selectItemColor : objectCreator->unselectItemColor);
}

void EntityCategoryCell::OnButtonClick() {
  if (const ItemCategory* sub = CurrentSubCategory()) {
    if (objectCreator) objectCreator->OnCategorySelected(*sub);
    MarkSubCategory(sub->categoryType);
  } else if (objectCreator) {
    objectCreator->OnCategorySelected(itemCategory);
  }
  ButtonClickAction.Invoke(bgImage.get());
}

void EntityCategoryCell::OnSubCategoryClick(int index) {
  const auto& subs = itemCategory.subCategoryType;
  if (index < 0 || index >= static_cast<int>(subs.size())) return;
  // A copy, so it stays valid if handling the selection configures this cell again.
  const ItemCategory sub = subs[static_cast<size_t>(index)];
  itemCategory.lastLoadedSubCategory = sub.categoryType;
  if (objectCreator) objectCreator->OnCategorySelected(sub);
  MarkSubCategory(sub.categoryType);
  ButtonClickAction.Invoke(bgImage.get());
  // Picked: the strip slides shut so the items below it show.
  CloseSubCategories();
}

void EntityCategoryCell::CloseSubCategories() {
  // TaskOnClick is a toggle; without the isTabOpen test this would open a closed strip.
  if (expandable && expandable->isTabOpen) expandable->TaskOnClick();
}

void EntityCategoryCell::CollapseSubCategories() {
  if (expandable) expandable->Collapse();
}

void EntityCategoryCell::SerializeFields(engine::Fields& f) {
  CellButton::SerializeFields(f);
  f.ref("bgImage", bgImage);
  f.ref("icon", icon);
  f.ref("expandable", expandable);
  f.refs("subCategoryIcons", subCategoryIcons);
}

CellImages EntityItemCell::Images() const {
  CellImages out;
  // Empty references stay in the result, which keeps its positions equal to those in
  // displayImages.
  for (const auto& i : displayImages) out.push_back(i.get());
  return out;
}

void EntityItemCell::ConfigureCell(std::shared_ptr<CustomizableAsset> asset, int index) {
  BindButton();
  objectAsset = std::move(asset);
  CellIndex = index;
  // A pooled cell keeps nothing of the entry it showed before.
  for (const auto& i : displayImages)
    if (i) i->SetColor(engine::Color::white());
  if (objectAsset) {
    objectAsset->ConfigureItemDisplay(Images());
    objectAsset->UpdateDisplayColor(Images());
  }
}

void EntityItemCell::ApplyAsset() {
  if (!objectCreator || !objectAsset) return;
  if (isColorCell) objectCreator->OnColorItemClick(objectAsset);
  else objectCreator->OnItemClick(objectAsset);
  buttonClickAction.Invoke(this);
}

void EntityItemCell::UpdateDisplayColor() {
  if (objectAsset) objectAsset->UpdateDisplayColor(Images());
}

void EntityItemCell::OnButtonClick() { ApplyAsset(); }

void EntityItemCell::SerializeFields(engine::Fields& f) {
  CellButton::SerializeFields(f);
  f.ref("bgImage", bgImage);
  f.refs("displayImages", displayImages);
  f("isColorCell", isColorCell);
  f("isTextureCell", isTextureCell);
}

// --- the drag-out cell ---

void DragSpawnerEntityCell::OnBeginDrag(engine::PointerEventData& e) {
  isPrefabSpawned = false;
  dragDelta = {0, 0};
  // Drag distance counts from here, not from the press: pressed at (100, 200) and starting at
  // (112, 203), move is (12, 3), and a pointer later at (150, 205) gives a dragDelta of (38, 2).
  dragStartPosition = e.position;
  const engine::Vector2 move = e.position - e.pressPosition;
  // Only in a vertically scrolling list can a sideways start mean pulling an item out; otherwise
  // the drag goes to the scroll rect, if there is one.
  isHorizontalDrag = parentScrollRect && parentScrollRect->vertical && DragSpawnerRules::IsHorizontalStart(move);
  if (!isHorizontalDrag && parentScrollRect) parentScrollRect->OnBeginDrag(e);
}

void DragSpawnerEntityCell::OnDrag(engine::PointerEventData& e) {
  dragDelta = e.position - dragStartPosition;
  if (isPrefabSpawned) {
    if (objectCreator && objectCreator->iSystem) objectCreator->iSystem->Input().OnDrag(e);
    return;
  }
  if (!isHorizontalDrag) {
    if (parentScrollRect) parentScrollRect->OnDrag(e);
    return;
  }
  // A sideways drag is passed to nobody until ShouldSpawn agrees. If the spawn fails,
  // isPrefabSpawned stays false and a later drag event tries again.
  if (DragSpawnerRules::ShouldSpawn(isHorizontalDrag, dragDelta)) SpawnPrefab(e);
}

void DragSpawnerEntityCell::SpawnPrefab(engine::PointerEventData& e) {
  ObjectCreatorInteractiveSystem* system = objectCreator ? objectCreator->iSystem : nullptr;
  if (!system || !system->Camera()) return;
  const engine::Vector3 w = system->Camera()->ScreenToWorldPoint({e.position.x, e.position.y, 0});
  DraggableCreatorItem* item = objectCreator->GetDraggableItem(objectAsset, {w.x, w.y});
  if (!item) return;
  isPrefabSpawned = true;
  spawned = item;
  // The rest of this drag belongs to the sticker: it is registered with the input system first,
  // then told it was pressed at the spawn point under the same pointer id.
  system->Input().AddExternalPointerEvents(e, item);
  item->OnPointerDown({w.x, w.y}, e.pointerId);
  buttonClickAction.Invoke(this);
}

void DragSpawnerEntityCell::OnEndDrag(engine::PointerEventData& e) {
  // Ends only what was begun: the scroll rect hears the end only of a drag it was given, and the
  // input system only if a sticker was spawned.
  if (!isHorizontalDrag && parentScrollRect) parentScrollRect->OnEndDrag(e);
  if (isPrefabSpawned && objectCreator && objectCreator->iSystem) objectCreator->iSystem->Input().OnPointerUp(e);
  isHorizontalDrag = false;
  isPrefabSpawned = false;
  spawned = nullptr;
}

void DragSpawnerEntityCell::OnButtonClick() {
  // OnEndDrag leaves dragDelta in place so that a click after a drag can be told from a tap. It is
  // cleared here so the next tap is not judged by an old drag.
  if (DragSpawnerRules::IsTap(dragDelta)) ApplyAsset();
  dragDelta = {0, 0};
}

}  // namespace Game::inline Creators
