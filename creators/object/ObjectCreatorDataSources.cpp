/*
 * Fills the creator's lists and keeps one cell lit in each. The category column clones its cells
 * into two pools and places them by arithmetic, while the asset list answers a recycling list that
 * hands it cells through InitCell and SetCell. Both listen to their cells' click signals, so a tap
 * comes back here to move the highlight, in colours and sprites read from the ObjectCreator. Init
 * has to run before ReloadCategory, because a cell receives the creator pointer when it is cloned.
 */
#include "creators/object/ObjectCreatorDataSources.h"

#include <algorithm>

#include "creators/object/ObjectCreator.h"
#include "creators/object/ObjectCreatorCells.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::inline Creators {

void RecyclableEntityCategoryDataSource::Init(ObjectCreator* creator) {
  objectCreator = creator;
  if (categoryTemplate) categoryTemplate->gameObject()->SetActive(false);
  if (expandableTemplate) expandableTemplate->gameObject()->SetActive(false);
}

// The plain template sets the height for expandable rows too, so the column has one even step.
float RecyclableEntityCategoryDataSource::CellHeight() const {
  auto* rt = categoryTemplate ? categoryTemplate->GetComponent<engine::RectTransform>() : nullptr;
  return rt ? rt->sizeDelta().y : 96;
}

// Grows the pool until the index exists and never shrinks it. The click listener is added only
// when a cell is cloned, so a reused cell does not answer a tap twice.
EntityCategoryCell* RecyclableEntityCategoryDataSource::TakeCell(std::vector<engine::Ref<EntityCategoryCell>>& pool,
                                                                 size_t index, EntityCategoryCell* tpl) {
  while (pool.size() <= index) {
    EntityCategoryCell* cell = engine::Instantiate(tpl, content.get());
    cell->Init(objectCreator);
    cell->ButtonClickAction.AddListener([this, cell](engine::Image* image) { OnCellClicked(cell, image); });
    cell->gameObject()->SetActive(false);
    pool.push_back(cell);
  }
  return pool[index].get();
}

void RecyclableEntityCategoryDataSource::ReloadCategory(const std::vector<ItemCategory>& categories) {
  for (auto* pool : {&cachedCells, &cachedExpandableCells})
    for (auto& c : *pool)
      if (c) {
        c->CollapseSubCategories();
        c->gameObject()->SetActive(false);
      }
  shownCells.clear();
  // The old highlight belongs to the list just put away; without this the next tap would recolour
  // its image.
  lastSelectedCell = nullptr;
  if (!content || !categoryTemplate) return;
  size_t plain = 0, expanding = 0;
  content->SetAnchoredPosition({0, 0});
  const float h = CellHeight();
  float y = -paddingTop;
  for (size_t i = 0; i < categories.size(); ++i) {
    const bool expands = expandableTemplate && !categories[i].subCategoryType.empty();
    EntityCategoryCell* cell = expands ? TakeCell(cachedExpandableCells, expanding++, expandableTemplate.get())
                                       : TakeCell(cachedCells, plain++, categoryTemplate.get());
    cell->gameObject()->SetName("Category_" + std::to_string(i));
    // Stepping down before placing leaves the top row empty. With height 96, spacing 10 and
    // padding 10, the rows land at -116, -222 and so on.
    y -= h + spacing;
    if (auto* rt = cell->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, y});
    cell->ConfigureCell(categories[i]);
    shownCells.push_back(cell);
  }
  const float n = static_cast<float>(categories.size());
  // The extra row in n + 1 is the empty top one: three rows of 96 with the default paddings give
  // 20 + 384 + 30 = 434.
  content->SetSizeDelta({content->sizeDelta().x, paddingBottom + paddingTop + h * (n + 1) + spacing * n});
}

// Goes through the cell's own click, the same path as a tap.
void RecyclableEntityCategoryDataSource::SelectFirstCategory() {
  if (!shownCells.empty() && shownCells[0] && shownCells[0]->gameObject()->activeSelf()) shownCells[0]->OnButtonClick();
}

void RecyclableEntityCategoryDataSource::OnCellClicked(EntityCategoryCell* cell, engine::Image* image) {
  // Another category chosen: any open strip of sub-categories slides shut.
  for (auto& c : shownCells)
    if (c && c.get() != cell) c->CloseSubCategories();
  ToggleSelectUnselectCategoryUI(image);
}

// A null image leaves nothing lit.
void RecyclableEntityCategoryDataSource::ToggleSelectUnselectCategoryUI(engine::Image* image) {
  if (!objectCreator) return;
  if (lastSelectedCell && lastSelectedCell != image) lastSelectedCell->SetColor(objectCreator->unselectCategoryColor);
  if (image) image->SetColor(objectCreator->selectCategoryColor);
  lastSelectedCell = image;
}

void RecyclableEntityCategoryDataSource::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("content", content);
  f.ref("categoryTemplate", categoryTemplate);
  f.ref("expandableTemplate", expandableTemplate);
  f("paddingTop", paddingTop);
  f("paddingBottom", paddingBottom);
  f("spacing", spacing);
}

// The selected index counts into the old list, so it is dropped with it.
void RecyclableEntityAssetDataSource::UpdateObjectAssetItemList(AssetList list) {
  objectAssetsList = std::move(list);
  selectedIndex = -1;
  cellList.clear();
}

void RecyclableEntityAssetDataSource::InitCell(engine::SceneObject* cell) {
  auto* c = cell->GetComponent<EntityItemCell>();
  if (!c) return;
  c->Init(objectCreator);
  // A drag cell gets the scroll value of this moment, so scroll must be set before the list makes
  // its cells.
  if (auto* d = dynamic_cast<DragSpawnerEntityCell*>(c)) d->SetData(scroll);
  c->buttonClickAction.AddListener([this](EntityItemCell* tapped) { ToggleSelectUnselectItemUI(tapped); });
  cellList.push_back(c);
}

void RecyclableEntityAssetDataSource::Highlight(EntityItemCell* cell, bool on) const {
  if (!cell || !cell->bgImage || !objectCreator) return;
  if (cell->isColorCell)
    cell->bgImage->SetSprite(on ? objectCreator->selectColorSprite : CreatorCellLook::transparentSprite);
  else if (cell->isTextureCell)
    cell->bgImage->SetColor(on ? objectCreator->selectBorderColor : objectCreator->unselectBorderColor);
  else
    cell->bgImage->SetColor(on ? objectCreator->selectItemColor : objectCreator->unselectItemColor);
}

void RecyclableEntityAssetDataSource::SetCell(engine::SceneObject* cell, int index) {
  auto* c = cell->GetComponent<EntityItemCell>();
  if (!c || index < 0 || index >= static_cast<int>(objectAssetsList.size())) return;
  c->ConfigureCell(objectAssetsList[static_cast<size_t>(index)], index);
  c->gameObject()->SetName(cellPrefix + std::to_string(index));
  // A recycled cell still wears the look of its former index, so the highlight is worked out again
  // from selectedIndex.
  Highlight(c, index == selectedIndex);
  // Cells can outlive a list change, which empties cellList; binding one again puts it back, once.
  if (std::find(cellList.begin(), cellList.end(), c) == cellList.end()) cellList.push_back(c);
}

void RecyclableEntityAssetDataSource::UpdateCellColors() {
  for (auto& c : cellList)
    if (c) c->UpdateDisplayColor();
}

// The index is remembered rather than the cell, so the selection survives recycling. Null clears
// it.
void RecyclableEntityAssetDataSource::ToggleSelectUnselectItemUI(EntityItemCell* cell) {
  for (auto& c : cellList)
    if (c && c.get() != cell) Highlight(c.get(), false);
  Highlight(cell, true);
  selectedIndex = cell ? cell->CellIndex : -1;
}

}  // namespace Game::inline Creators
