/*
 * Feeds lists and panels of the character creator with cells and keeps the highlight on the chosen
 * one. The recycling sources are called per cell: InitCell wires up a cell and its tap listener,
 * then SetCell binds it to an entry and may later bind it to another. The category column and the
 * sub-category panels copy a template cell and work out positions themselves. Taps come back
 * through listeners that capture `this`, so a source has to live as long as the cells it wired can
 * still be tapped.
 */
#include "creators/character/CreatorDataSources.h"

#include <algorithm>

#include "creators/character/CCAssetManagerBase.h"
#include "creators/character/CharacterCreator.h"
#include "creators/character/CreatorCells.h"
#include "creators/character/IMannequin.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::inline Creators {

// --- slots ---

RecyclableCharacterSlotDataSource::RecyclableCharacterSlotDataSource(CharacterCreatorInteractiveSystem* system,
                                                                     int slots)
    : mannequinArray(slots), screenShotTextures(slots), iSystem(system) {}

// Fits two lists of arbitrary length into the number of slots fixed at construction. With 4 slots
// and 2 mannequins, slots 2 and 3 are emptied, so nothing from an earlier scene stays behind;
// entries past the last slot are ignored. No cell is touched here, so the new data shows only once
// SetCell runs again.
void RecyclableCharacterSlotDataSource::UpdateCharacterMannequinData(
    const std::vector<engine::Ref<IMannequin>>& mannequins,
    const std::vector<std::shared_ptr<engine::Texture2D>>& pictures) {
  for (size_t i = 0; i < mannequinArray.size(); ++i) {
    mannequinArray[i] = i < mannequins.size() ? mannequins[i] : engine::Ref<IMannequin>();
    screenShotTextures[i] = i < pictures.size() ? pictures[i] : nullptr;
  }
}

// An object without a CharacterSlotCell is passed over and never enters slotsList.
void RecyclableCharacterSlotDataSource::InitCell(engine::SceneObject* cell) {
  auto* c = cell->GetComponent<CharacterSlotCell>();
  if (!c) return;
  c->InitCell(iSystem);
  slotsList.push_back(c);
}

void RecyclableCharacterSlotDataSource::SetCell(engine::SceneObject* cell, int index) {
  auto* c = cell->GetComponent<CharacterSlotCell>();
  // One range check covers both arrays, because the constructor gives them the same size and the
  // update never resizes them.
  if (!c || index < 0 || index >= static_cast<int>(mannequinArray.size())) return;
  // An empty slot is configured too, with a null mannequin, so that the cell can drop what it
  // showed before.
  c->ConfigureCell(mannequinArray[index].get(), screenShotTextures[index], index);
}

// --- items and colours ---

void RecyclableWearableAssetDataSource::UpdateWearableAssetList(AssetList list) {
  wearableAssetsList = std::move(list);
  lastSelectedCell = nullptr;
  cellAnimationDelayTimer = 0;
  // Refilled by InitCell for new cells and by SetCell for cells that are bound again without
  // another InitCell.
  cellList.clear();
  // The index refers to the old list; keeping it would make SetCell highlight an unrelated entry
  // of the new one.
  selectedIndex = -1;
}

void RecyclableWearableAssetDataSource::InitCell(engine::SceneObject* cell) {
  auto* c = cell->GetComponent<CCItemCell>();
  if (!c) return;
  c->Init(characterCreator);
  // The running sum staggers the cells: the first three get 0.023, 0.046 and 0.069.
  // UpdateWearableAssetList starts it again from zero.
  cellAnimationDelayTimer += 0.023f;
  c->AnimateCell(cellAnimationDelayTimer);
  // Each call adds a listener, so a cell should pass through here once; a second pass would handle
  // each tap twice.
  c->buttonClickAction.AddListener([this](CCItemCell* tapped) { ToggleSelectUnselectItemUI(tapped); });
  cellList.push_back(c);
}

// Colour cells change only the sprite, with a transparent one when off, while item cells swap tint
// and sprite together. A null cell is accepted, which lets the toggle method clear the selection.
void RecyclableWearableAssetDataSource::Highlight(CCItemCell* cell, bool on) const {
  if (!cell || !cell->bgImage || !characterCreator) return;
  if (cell->isColorCell) {
    cell->bgImage->SetSprite(on ? characterCreator->selectColorSprite : CharacterCreator::TransparentSprite());
  } else {
    cell->bgImage->SetColor(on ? characterCreator->selectItemColor : characterCreator->unselectItemColor);
    cell->bgImage->SetSprite(on ? characterCreator->selectItemSprite : characterCreator->unselectItemSprite);
  }
}

void RecyclableWearableAssetDataSource::SetCell(engine::SceneObject* cell, int index) {
  auto* c = cell->GetComponent<CCItemCell>();
  if (!c || index < 0 || index >= static_cast<int>(wearableAssetsList.size())) return;
  // An entry that is not a WearableAsset reaches the cell as a null pointer.
  c->ConfigureCell(std::dynamic_pointer_cast<WearableAsset>(wearableAssetsList[index]), index);
  // The highlight follows the entry and not the cell object. If entry 3 is selected and its cell
  // is rebound to entry 15, that cell loses the highlight, and the cell next bound to entry 3
  // receives it.
  Highlight(c, index == selectedIndex);
  // The search keeps the list free of duplicates when a cell is bound many times.
  if (std::find(cellList.begin(), cellList.end(), c) == cellList.end()) cellList.push_back(c);
}

// Selects the given cell; tapping the selected cell again leaves it selected, and null clears the
// selection.
void RecyclableWearableAssetDataSource::ToggleSelectUnselectItemUI(CCItemCell* cell) {
  // The previous cell may show another entry by now.
  for (auto& c : cellList)
    if (c && c.get() != cell) Highlight(c.get(), false);
  Highlight(cell, true);
  lastSelectedCell = cell;
  // Taken from the cell's current binding, so SetCell can restore the highlight after scrolling.
  selectedIndex = cell ? cell->CellIndex : -1;
}

// Reaches the cells created or bound since the last list change and lets each one retint itself,
// without rebinding it.
void RecyclableWearableAssetDataSource::UpdateCellColors() {
  for (auto& c : cellList)
    if (c) c->UpdateDisplayColor();
}

// --- kinds ---

int RecyclableCharacterTypeDataSource::GetItemCount() {
  // A missing list counts as empty, so the grid asks for no cells.
  return ccAssetManagerList ? static_cast<int>(ccAssetManagerList->size()) : 0;
}

void RecyclableCharacterTypeDataSource::InitCell(engine::SceneObject* cell) {
  auto* c = cell->GetComponent<CharacterTypeItemCell>();
  if (!c) return;
  c->InitCell(characterCreator);
  // Same stagger as in the item grid, but restarted by ResetData.
  cellAnimationDelayTimer += 0.023f;
  c->AnimateCell(cellAnimationDelayTimer);
  c->buttonClickAction.AddListener([this](CharacterTypeItemCell* tapped) { ToggleSelectUnselectItemUI(tapped); });
}

void RecyclableCharacterTypeDataSource::SetCell(engine::SceneObject* cell, int index) {
  auto* c = cell->GetComponent<CharacterTypeItemCell>();
  if (!c || !ccAssetManagerList || index < 0 || index >= static_cast<int>(ccAssetManagerList->size())) return;
  // A null manager in the list leaves the cell as it was.
  if (auto& m = (*ccAssetManagerList)[index]) c->ConfigureCell(*m, index);
}

// Remembers the cell itself instead of an index, so only the previous cell has to be repainted.
// Null removes the highlight and leaves nothing selected.
void RecyclableCharacterTypeDataSource::ToggleSelectUnselectItemUI(CharacterTypeItemCell* cell) {
  if (!characterCreator) return;
  if (lastSelectedCell && lastSelectedCell != cell && lastSelectedCell->bgImage) {
    lastSelectedCell->bgImage->SetColor(characterCreator->unselectItemColor);
    lastSelectedCell->bgImage->SetSprite(characterCreator->unselectItemSprite);
  }
  if (cell && cell->bgImage) {
    cell->bgImage->SetColor(characterCreator->selectItemColor);
    cell->bgImage->SetSprite(characterCreator->selectItemSprite);
  }
  lastSelectedCell = cell;
}

// --- category column ---

float RecyclableCCCategoryDataSource::CellHeight() const {
  auto* rt = categoryTemplate ? dynamic_cast<engine::RectTransform*>(categoryTemplate->transform()) : nullptr;
  // Without a usable template the layout falls back to a height of 110.
  return rt ? rt->sizeDelta().y : 110;
}

// Has to run before ReloadCategory, which passes the stored creator on to new cells. The template
// serves only for copying and is hidden. Anchors and pivot at (1, 1) pin it to the top right
// corner, so positions below the top edge have a negative y, as ReloadCategory expects.
void RecyclableCCCategoryDataSource::Init(CharacterCreator* creator) {
  characterCreator = creator;
  if (categoryTemplate) {
    categoryTemplate->gameObject()->SetActive(false);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(categoryTemplate->transform())) {
      rt->SetAnchors({1, 1}, {1, 1});
      rt->SetPivot({1, 1});
    }
  }
  if (ccToggleTypeTransform) {
    ccToggleTypeTransform->SetAnchors({1, 1}, {1, 1});
    ccToggleTypeTransform->SetPivot({1, 1});
    ccToggleTypeTransform->SetAnchoredPosition({0, -paddingTop});
  }
}

// Reuses the cells of earlier calls and creates only the shortfall: going from 5 categories to 3
// leaves two cells hidden, and going back to 5 creates none.
void RecyclableCCCategoryDataSource::ReloadCategory(const std::vector<ItemCategory>& categories) {
  for (auto& c : cachedCells)
    if (c) c->gameObject()->SetActive(false);
  cellAnimationDelayTimer = 0;
  lastSelectedCell = nullptr;
  // Checking the template and content in the condition ends the loop when no cell can be made; `n`
  // below then covers just the cells that exist.
  while (cachedCells.size() < categories.size() && categoryTemplate && content) {
    CCCategoryCell* cell = engine::Instantiate(categoryTemplate.get(), content.get());
    cell->Init(characterCreator);
    cell->buttonClickAction.AddListener([this](engine::Image* img) { ToggleSelectUnselectCategoryUI(img); });
    // Stays hidden until it has been placed and configured below.
    cell->gameObject()->SetActive(false);
    cachedCells.push_back(cell);
  }
  // Scrolls back to the top, since the old offset belonged to the previous categories.
  if (content) content->SetAnchoredPosition({0, 0});
  const float h = CellHeight();
  float y = -paddingTop;
  const size_t n = std::min(categories.size(), cachedCells.size());
  for (size_t i = 0; i < n; ++i) {
    // Stepping down before placing the first cell leaves the top row to the kind entry. With a
    // height of 110 and padding and spacing of 10, the cells land at -130, -250 and -370.
    y -= h + spacing;
    CCCategoryCell* cell = cachedCells[i].get();
    if (auto* rt = dynamic_cast<engine::RectTransform*>(cell->transform())) rt->SetAnchoredPosition({0, y});
    cell->ConfigureCell(categories[i]);
    if (cell->bgImage && characterCreator) {
      // A reused cell may still carry the highlight of the previous categories.
      cell->bgImage->SetSprite(characterCreator->unselectCategorySprite);
      cell->bgImage->SetColor(characterCreator->unselectCategoryColor);
    }
    cell->gameObject()->SetActive(true);
    cellAnimationDelayTimer += 0.03f;
    cell->AnimateCell(cellAnimationDelayTimer);
  }
  if (content) {
    // One row more than the categories, for the kind entry. Three categories with the values above
    // give 10 + 10 + 440 + 30 = 490, which is the last cell's bottom edge at -480 plus the bottom
    // padding.
    const float height = paddingBottom + paddingTop + h * (n + 1) + spacing * n;
    content->SetSizeDelta({content->sizeDelta().x, height});
    engine::Log::Info("category content size: " + std::to_string(content->sizeDelta().x) + " x " +
                      std::to_string(height));
  }
}

// Clicks the cell instead of just painting it, so the choice takes the route of a tap. The active
// check matters after an empty reload, when cell 0 may exist but is hidden.
void RecyclableCCCategoryDataSource::SelectFirstCategory() {
  if (!cachedCells.empty() && cachedCells[0] && cachedCells[0]->gameObject()->activeSelf())
    cachedCells[0]->OnButtonClick();
}

// Works on a background image instead of a cell, so an image outside the column's own cells can
// share the single highlight.
void RecyclableCCCategoryDataSource::ToggleSelectUnselectCategoryUI(engine::Image* image) {
  if (!characterCreator) return;
  if (lastSelectedCell && lastSelectedCell != image) {
    lastSelectedCell->SetColor(characterCreator->unselectCategoryColor);
    lastSelectedCell->SetSprite(characterCreator->unselectCategorySprite);
  }
  if (image) {
    image->SetColor(characterCreator->selectCategoryColor);
    image->SetSprite(characterCreator->selectCategorySprite);
  }
  lastSelectedCell = image;
}

void RecyclableCCCategoryDataSource::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  // The keys are the names under which the authored values are stored, so renaming one cuts its
  // field off from existing data. Run-time state is left out.
  f.ref("content", content);
  f.ref("categoryTemplate", categoryTemplate);
  f.ref("ccToggleTypeTransform", ccToggleTypeTransform);
  f.ref("characterToggleTypeBgImage", characterToggleTypeBgImage);
  f("paddingTop", paddingTop);
  f("paddingBottom", paddingBottom);
  f("spacing", spacing);
}

// --- sub-categories ---

void SubCategoryDataSource::LoadSubCategory(SubCategoryCell* templateCell, engine::RectTransform* parent,
                                            const ItemCategory* remembered) {
  // Lays the cells out in one row from the left with gaps of 10: widths of 100 give x = 10, 120,
  // 230. Each call creates new cells, so it is meant to run once per panel.
  if (!templateCell || !parent) return;
  float x = 10;
  for (const ItemCategory& sub : subcategories) {
    SubCategoryCell* cell = engine::Instantiate(templateCell, parent);
    cell->gameObject()->SetActive(true);
    cell->Init(characterCreator);
    cell->buttonClickAction.AddListener([this](SubCategoryCell* tapped) { ToggleSelectUnselectItemUI(tapped); });
    cell->ConfigureCell(sub);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(cell->transform())) {
      rt->SetAnchors({0, 1}, {0, 1});
      rt->SetPivot({0, 1});
      rt->SetAnchoredPosition({x, -10});
      // Uses the cell's own width, so cells of different widths still line up.
      x += rt->sizeDelta().x + 10;
    }
    if (cell->bgImage && characterCreator) {
      cell->bgImage->SetColor(characterCreator->unselectSubCategoryColor);
      cell->bgImage->SetSprite(characterCreator->unselectSubCategorySprite);
    }
    // Comes after the unselected look has been applied, which would otherwise paint over the
    // highlight. Entries match by categoryType alone, and a null `remembered` leaves the row
    // unselected.
    if (remembered && sub.categoryType == remembered->categoryType) ToggleSelectUnselectItemUI(cell);
    cells.push_back(cell);
  }
}

// Restores the previous cell before painting the new one; the pointer moves on even when the cell
// has no background image.
void SubCategoryDataSource::ToggleSelectUnselectItemUI(SubCategoryCell* cell) {
  if (!characterCreator) return;
  if (lastSelectedCell && lastSelectedCell != cell && lastSelectedCell->bgImage) {
    lastSelectedCell->bgImage->SetColor(characterCreator->unselectSubCategoryColor);
    lastSelectedCell->bgImage->SetSprite(characterCreator->unselectSubCategorySprite);
  }
  if (cell && cell->bgImage) {
    cell->bgImage->SetColor(characterCreator->selectSubCategoryColor);
    cell->bgImage->SetSprite(characterCreator->selectSubCategorySprite);
  }
  lastSelectedCell = cell;
}

}  // namespace Game::Creators
