/*
 * Shows a long grid with a small pool of cells that are moved and refilled as the content scrolls.
 * ReloadData asks the source for its count, sizes the content for the whole grid and fits the pool
 * to the view; Refresh then gives the cells the entries from the first visible row on. LateUpdate
 * calls Refresh when the content has moved. A change in the data or the layout fields needs a new
 * ReloadData.
 */
#include "creators/character/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Game::inline Creators {

void RecyclingList::Initialize(IRecyclingDataSource* source) {
  source_ = source;
  if (prototypeCell) prototypeCell->SetActive(false);
  ReloadData();
}

// The old cells are copies of the previous prototype, so they are dropped. The pool stays empty
// until the next ReloadData.
void RecyclingList::SetPrototype(engine::SceneObject* cell) {
  if (prototypeCell.get() == cell) return;
  prototypeCell = cell;
  if (cell) cell->SetActive(false);
  for (Slot& s : pool_)
    if (s.cell) engine::Destroy(s.cell.get());
  pool_.clear();
}

float RecyclingList::ViewHeight() const {
  engine::RectTransform* view = scrollRect && scrollRect->viewport() ? scrollRect->viewport() : nullptr;
  if (!view && content) view = content->parentRect();
  return view ? view->rect().height : 720;
}

void RecyclingList::ReloadData() {
  count_ = source_ ? std::max(0, source_->GetItemCount()) : 0;
  columns = std::max(1, columns);
  if (content) {
    // Rounds up so that a part-filled last row counts: 10 entries in 3 columns give 12 / 3 = 4
    // rows.
    const int rows = (count_ + columns - 1) / columns;
    const float h = paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    const float w = paddingLeft + paddingRight + columns * cellSize.x + (columns - 1) * spacing.x;
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({w, h});
    content->SetAnchoredPosition({0, 0});
  }
  // Rows in view and one more, never more cells than entries.
  const int rowsInView = static_cast<int>(std::ceil(ViewHeight() / std::max(1.0f, RowHeight()))) + 1;
  // With a view of 720 and rows of 200, rowsInView is 4 + 1 = 5. Scrolled by 150, the view spans
  // 150 to 870 and touches five rows, so four would leave a gap. Three columns would want 15
  // cells, but 10 entries limit it to 10.
  const int want = std::min(count_, rowsInView * columns);
  while (static_cast<int>(pool_.size()) > want) {
    if (pool_.back().cell) engine::Destroy(pool_.back().cell.get());
    pool_.pop_back();
  }
  // Without a prototype or content the pool can't grow, so both are tested here or the loop would
  // not end.
  while (static_cast<int>(pool_.size()) < want && prototypeCell && content) {
    engine::SceneObject* cell = engine::Instantiate(prototypeCell.get(), content.get());
    cell->SetActive(true);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(cell->transform())) {
      rt->SetAnchors({0, 1}, {0, 1});
      rt->SetPivot({0.5f, 0.5f});
      rt->SetSizeDelta(cellSize);
    }
    pool_.push_back({cell, -1});
    if (source_) source_->InitCell(cell);
  }
  for (Slot& s : pool_) {
    s.index = -1;
    if (s.cell)
      if (auto* rt = dynamic_cast<engine::RectTransform*>(s.cell->transform())) rt->SetSizeDelta(cellSize);
  }
  Refresh(true);
}

void RecyclingList::Refresh(bool force) {
  if (!content) return;
  const float y = std::max(0.0f, content->anchoredPosition().y - paddingTop);
  const int first = std::max(0, static_cast<int>(y / std::max(1.0f, RowHeight())));
  // Scrolling within one row needs no work, because the cells move along with the content.
  if (!force && first == firstRow_) return;
  firstRow_ = first;
  lastY_ = content->anchoredPosition().y;
  const int base = first * columns;
  for (size_t i = 0; i < pool_.size(); ++i) {
    Slot& s = pool_[i];
    if (!s.cell) continue;
    // Each cell keeps its column, so a scroll moves whole rows.
    const int wanted = base + static_cast<int>(i);
    if (wanted >= count_) {
      s.cell->SetActive(false);
      s.index = -1;
      continue;
    }
    s.cell->SetActive(true);
    // Cells are placed by their centre, with y running downwards as negative. With cells of 100,
    // spacing 10, no padding and 3 columns, entry 4 is row 1, column 1, at (160, -160).
    const int row = wanted / columns, col = wanted % columns;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(s.cell->transform()))
      rt->SetAnchoredPosition({paddingLeft + col * (cellSize.x + spacing.x) + cellSize.x / 2,
                               -(paddingTop + row * (cellSize.y + spacing.y) + cellSize.y / 2)});
    if (s.index != wanted || force) {
      s.index = wanted;
      if (source_) source_->SetCell(s.cell.get(), wanted);
    }
  }
}

std::vector<engine::SceneObject*> RecyclingList::ActiveCells() const {
  std::vector<engine::SceneObject*> out;
  for (const Slot& s : pool_)
    if (s.cell && s.index >= 0) out.push_back(s.cell.get());
  return out;
}

engine::SceneObject* RecyclingList::CellAt(int index) const {
  for (const Slot& s : pool_)
    if (s.cell && s.index == index) return s.cell.get();
  return nullptr;
}

void RecyclingList::ScrollToIndex(int index) {
  if (!content) return;
  const int row = std::max(0, index) / std::max(1, columns);
  // The top padding is added because Refresh subtracts it again to find the first row.
  content->SetAnchoredPosition({content->anchoredPosition().x, paddingTop + row * RowHeight()});
  Refresh(false);
}

void RecyclingList::LateUpdate() {
  if (content && content->anchoredPosition().y != lastY_) Refresh(false);
}

void RecyclingList::OnDestroy() { source_ = nullptr; }

void RecyclingList::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("scrollRect", scrollRect);
  f.ref("content", content);
  f.ref("prototypeCell", prototypeCell);
  f("columns", columns);
  f("cellSize", cellSize);
  f("spacing", spacing);
  f("paddingLeft", paddingLeft);
  f("paddingRight", paddingRight);
  f("paddingTop", paddingTop);
  f("paddingBottom", paddingBottom);
}

}  // namespace Game::Creators
