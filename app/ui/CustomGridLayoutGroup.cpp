/*
 * Lays children out in a grid of equal cells, in four passes that build on one another. The two
 * Calculate passes report the width and height the grid wants, the horizontal layout pass sizes
 * the children, and the vertical one positions them on both axes. A constraint fixes the number of
 * columns or rows; without one the counts come from what fits in the rect. The constraint count is
 * a divisor throughout and must be at least 1.
 */
#include "app/ui/CustomGridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/EnumField.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Game::inline App {

namespace {
constexpr const char* kCornerNames[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
constexpr const char* kAxisNames[] = {"Horizontal", "Vertical"};
constexpr const char* kConstraintNames[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};

// The small subtraction keeps float error from adding a line to an exact division: 6 by 3 gives 2,
// 7 by 3 gives 3.
int CeilCount(int n, int per) { return static_cast<int>(std::ceil(n / static_cast<float>(per) - 0.001f)); }

// Cells that fit along a length; no limit when a cell takes no room.
int FitCount(float length, float pad, float cell, float space) {
  if (cell + space <= 0.0f) return INT_MAX;
  // A row has one gap fewer than it has cells, so one spacing is added before dividing. Length
  // 320, padding 20, cell 90 and spacing 10 give 310 / 100, so 3 cells. A length too short for one
  // cell still gives 1, which keeps the result usable as a divisor.
  return std::max(1, static_cast<int>(std::floor((length - pad + space + 0.001f) / (cell + space))));
}
}  // namespace

void CustomGridLayoutGroup::CalculateLayoutInputHorizontal() {
  CustomLayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(m_RectChildren.size());
  int minColumns, preferredColumns;
  if (m_Constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = m_ConstraintCount;
  } else if (m_Constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilCount(n, m_ConstraintCount);
  } else {
    // A free grid can shrink to one column but prefers a roughly square shape: 10 children ask for
    // 4 columns.
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  // Each column is counted with a gap and the surplus one is taken off: 4 columns of 100 with
  // spacing 10 need 430 plus padding.
  SetLayoutInputForAxis(PadHorizontal() + (m_CellSize.x + m_Spacing.x) * minColumns - m_Spacing.x,
                        PadHorizontal() + (m_CellSize.x + m_Spacing.x) * preferredColumns - m_Spacing.x, -1, 0);
}

void CustomGridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(m_RectChildren.size());
  int rows;
  if (m_Constraint == Constraint::FixedColumnCount) {
    rows = CeilCount(n, m_ConstraintCount);
  } else if (m_Constraint == Constraint::FixedRowCount) {
    rows = m_ConstraintCount;
  } else {
    const engine::RectTransform* rt = rectTransform();
    // The free row count depends on the current width, so the width must be settled before this
    // pass runs.
    const float width = rt ? rt->rect().width : 0.0f;
    const int columns = FitCount(width, PadHorizontal(), m_CellSize.x, m_Spacing.x);
    rows = n / columns + (n % columns > 0 ? 1 : 0);
  }
  const float height = PadVertical() + (m_CellSize.y + m_Spacing.y) * rows - m_Spacing.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void CustomGridLayoutGroup::SetLayoutHorizontal() {
  // Sizes only; the vertical pass places every child on both axes.
  for (engine::RectTransform* child : m_RectChildren) {
    // Both anchors share one point, so the size delta is the cell size itself and does not stretch
    // with the parent.
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(m_CellSize);
  }
  m_Tracker = m_RectChildren;
}

void CustomGridLayoutGroup::SetLayoutVertical() {
  engine::RectTransform* rt = rectTransform();
  const int n = static_cast<int>(m_RectChildren.size());
  if (!rt) return;
  const engine::Rect r = rt->rect();
  int columns = 1, rows = 1;
  if (m_Constraint == Constraint::FixedColumnCount) {
    columns = m_ConstraintCount;
    // A part-filled last line counts in full: 7 children in 3 columns need 3 rows. The row
    // constraint below mirrors this.
    if (n > columns) rows = n / columns + (n % columns > 0 ? 1 : 0);
  } else if (m_Constraint == Constraint::FixedRowCount) {
    rows = m_ConstraintCount;
    if (n > rows) columns = n / rows + (n % rows > 0 ? 1 : 0);
  } else {
    columns = FitCount(r.width, PadHorizontal(), m_CellSize.x, m_Spacing.x);
    rows = FitCount(r.height, PadVertical(), m_CellSize.y, m_Spacing.y);
  }
  // The corner's value is split into two bits, which relies on the order in kCornerNames:
  // LowerRight is 3, so both axes are flipped.
  const int cornerX = static_cast<int>(m_StartCorner) % 2;
  const int cornerY = static_cast<int>(m_StartCorner) / 2;
  // The lower bound is tested first, as a clamp of a count against an empty list must still give 1.
  auto clampCount = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
  int perMainAxis, usedColumns, usedRows;
  if (m_StartAxis == Axis::Horizontal) {
    perMainAxis = columns;
    // Only occupied lines count towards the block's size: with room for 5 columns and 3 children,
    // 3 columns and 1 row are used. Otherwise empty cells would push the block off its alignment.
    usedColumns = clampCount(columns, 1, n);
    usedRows = clampCount(rows, 1, static_cast<int>(std::ceil(n / static_cast<float>(columns))));
  } else {
    perMainAxis = rows;
    usedRows = clampCount(rows, 1, n);
    usedColumns = clampCount(columns, 1, static_cast<int>(std::ceil(n / static_cast<float>(rows))));
  }
  const engine::Vector2 required{usedColumns * m_CellSize.x + (usedColumns - 1) * m_Spacing.x,
                                 usedRows * m_CellSize.y + (usedRows - 1) * m_Spacing.y};
  const engine::Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int column, row;
    // The index wraps along the start axis: with 3 per row, child 4 lands in column 1, row 1. A
    // vertical start swaps the two roles.
    if (m_StartAxis == Axis::Horizontal) {
      column = i % perMainAxis;
      row = i / perMainAxis;
    } else {
      column = i / perMainAxis;
      row = i % perMainAxis;
    }
    // Counting from the far side uses the occupied count, so with 3 used columns column 0 becomes
    // 2 and the block stays in place.
    if (cornerX == 1) column = usedColumns - 1 - column;
    if (cornerY == 1) row = usedRows - 1 - row;
    SetChildAlongAxis(m_RectChildren[static_cast<size_t>(i)], 0, start.x + (m_CellSize.x + m_Spacing.x) * column, m_CellSize.x);
    SetChildAlongAxis(m_RectChildren[static_cast<size_t>(i)], 1, start.y + (m_CellSize.y + m_Spacing.y) * row, m_CellSize.y);
  }
}

void CustomGridLayoutGroup::SerializeFields(engine::Fields& f) {
  CustomLayoutGroup::SerializeFields(f);
  f("cellSize", m_CellSize);
  f("spacing", m_Spacing);
  engine::detail::EnumField(f, "startCorner", m_StartCorner, kCornerNames);
  engine::detail::EnumField(f, "startAxis", m_StartAxis, kAxisNames);
  engine::detail::EnumField(f, "constraint", m_Constraint, kConstraintNames);
  f("constraintCount", m_ConstraintCount);
  // Loaded data may hold zero or less, which would break the divisions in the layout passes, so it
  // is raised to 1 while reading.
  if (f.reading() && m_ConstraintCount < 1) {
    engine::Log::Warning(GetName() + ": constraintCount must be at least 1; using 1");
    m_ConstraintCount = 1;
  }
}

}  // namespace Game::App
