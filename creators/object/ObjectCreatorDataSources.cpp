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
}

float RecyclableEntityCategoryDataSource::CellHeight() const {
  auto* rt = categoryTemplate ? categoryTemplate->GetComponent<engine::RectTransform>() : nullptr;
  return rt ? rt->sizeDelta().y : 96;
}

void RecyclableEntityCategoryDataSource::ReloadCategory(const std::vector<ItemCategory>& categories) {
  for (auto& c : cachedCells)
    if (c) c->gameObject()->SetActive(false);
  lastSelectedCell = nullptr;
  if (!content || !categoryTemplate) return;
  while (cachedCells.size() < categories.size()) {
    EntityCategoryCell* cell = engine::Instantiate(categoryTemplate.get(), content.get());
    cell->gameObject()->SetName("Category_" + std::to_string(cachedCells.size()));
    cell->Init(objectCreator);
    cell->ButtonClickAction.AddListener([this](engine::Image* image) { ToggleSelectUnselectCategoryUI(image); });
    cell->gameObject()->SetActive(false);
    cachedCells.push_back(cell);
  }
  content->SetAnchoredPosition({0, 0});
  const float h = CellHeight();
  float y = -paddingTop;
  for (size_t i = 0; i < categories.size(); ++i) {
    y -= h + spacing;
    EntityCategoryCell* cell = cachedCells[i].get();
    if (auto* rt = cell->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, y});
    cell->ConfigureCell(categories[i]);
  }
  const float n = static_cast<float>(categories.size());
  content->SetSizeDelta({content->sizeDelta().x, paddingBottom + paddingTop + h * (n + 1) + spacing * n});
}

void RecyclableEntityCategoryDataSource::SelectFirstCategory() {
  if (!cachedCells.empty() && cachedCells[0] && cachedCells[0]->gameObject()->activeSelf()) cachedCells[0]->OnButtonClick();
}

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
  f("paddingTop", paddingTop);
  f("paddingBottom", paddingBottom);
  f("spacing", spacing);
}

void RecyclableEntityAssetDataSource::UpdateObjectAssetItemList(AssetList list) {
  objectAssetsList = std::move(list);
  selectedIndex = -1;
  cellList.clear();
}

void RecyclableEntityAssetDataSource::InitCell(engine::SceneObject* cell) {
  auto* c = cell->GetComponent<EntityItemCell>();
  if (!c) return;
  c->Init(objectCreator);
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
  Highlight(c, index == selectedIndex);
  if (std::find(cellList.begin(), cellList.end(), c) == cellList.end()) cellList.push_back(c);
}

void RecyclableEntityAssetDataSource::UpdateCellColors() {
  for (auto& c : cellList)
    if (c) c->UpdateDisplayColor();
}

void RecyclableEntityAssetDataSource::ToggleSelectUnselectItemUI(EntityItemCell* cell) {
  for (auto& c : cellList)
    if (c && c.get() != cell) Highlight(c.get(), false);
  Highlight(cell, true);
  selectedIndex = cell ? cell->CellIndex : -1;
}

}  // namespace Game::inline Creators
