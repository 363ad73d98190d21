/*
 * Reports the size a grid of equal cells wants and then places the children in it. Column and row
 * counts come from the constraint, or from how many cells fit the rect when it is flexible.
 * Placement waits for the vertical pass, when the width is already settled, and sets both axes
 * together. Counts are limited to the cells really used, so that alignment acts on the filled
 * block and not on empty cells.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/EnumField.h"

namespace engine {

namespace {
constexpr const char* kCornerNames[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
constexpr const char* kAxisNames[] = {"Horizontal", "Vertical"};
constexpr const char* kConstraintNames[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};

// Rounds up, so 7 children in rows of 3 need 3 rows. A divisor of zero or less returns a
// unchanged.
int CeilDiv(int a, int b) { return b > 0 ? a / b + (a % b > 0 ? 1 : 0) : a; }

// Cells that fit along a length.
int FitCount(float length, int pad, float cell, float space) {
  // Cells that take up no length would divide by zero below, so the count is treated as unlimited.
  if (cell + space <= 0.0f) return INT_MAX;
  // One extra space is added because n cells have only n - 1 gaps: 320 with cells of 100 and gaps
  // of 10 gives 330 / 110 = 3. The small 0.001 keeps rounding error from losing a cell that fits
  // exactly, and at least one is always returned.
  return std::max(1, static_cast<int>(std::floor((length - pad + space + 0.001f) / (cell + space))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInput(int axis, float& min, float& preferred, float& flexible) const {
  const int n = static_cast<int>(rectChildren().size());
  const int count = std::max(1, constraintCount);
  flexible = 0;
  if (axis == 0) {
    int minCols, prefCols;
    if (constraint == Constraint::FixedColumnCount) minCols = prefCols = count;
    else if (constraint == Constraint::FixedRowCount) minCols = prefCols = CeilDiv(n, count);
    else {
      // A flexible grid can shrink to one column but prefers a roughly square shape: 7 children
      // ask for 3 columns.
      minCols = 1;
      prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    min = padding.horizontal() + std::max(0.0f, (cellSize.x + spacing.x) * minCols - spacing.x);
    preferred = padding.horizontal() + std::max(0.0f, (cellSize.x + spacing.x) * prefCols - spacing.x);
    return;
  }
  int rows;
  if (constraint == Constraint::FixedColumnCount) rows = CeilDiv(n, count);
  else if (constraint == Constraint::FixedRowCount) rows = count;
  else {
    // The row count depends on the current rect width, so the width has to be applied before the
    // vertical size is asked for.
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.0f;
    rows = CeilDiv(n, FitCount(width, padding.horizontal(), cellSize.x, spacing.x));
  }
  min = preferred = padding.vertical() + std::max(0.0f, (cellSize.y + spacing.y) * rows - spacing.y);
}

void GridLayoutGroup::SetLayout(int axis) {
  // Both axes are placed together once the width is known.
  if (axis != 1) return;
  RectTransform* rt = rectTransform();
  const auto children = rectChildren();
  const int n = static_cast<int>(children.size());
  if (!rt || n == 0) return;
  const Rect r = rt->rect();
  const int count = std::max(1, constraintCount);

  int cellsX = 1, cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = count;
    cellsY = std::max(1, CeilDiv(n, cellsX));
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = count;
    cellsX = std::max(1, CeilDiv(n, cellsY));
  } else {
    cellsX = FitCount(r.width, padding.horizontal(), cellSize.x, spacing.x);
    cellsY = FitCount(r.height, padding.vertical(), cellSize.y, spacing.y);
  }

  // Corner order matters here: odd values are the right corners and values from 2 up the lower
  // ones, so LowerRight (3) gives 1 and 1.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = cellsX;
    // The upper bounds are at least 1 because n is not zero here, which std::clamp needs. With 7
    // children and room for 3 by 5 cells, the block is 3 by 3. This also brings an unlimited count
    // down to n.
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
  }
  const Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                         actualY * cellSize.y + (actualY - 1) * spacing.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};

  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      // With 3 cells per row, child 5 lands in column 2 of row 1.
      px = i % perMainAxis;
      py = i / perMainAxis;
    } else {
      px = i / perMainAxis;
      py = i % perMainAxis;
    }
    // Mirroring is done within the used block: in 3 columns, column 2 becomes column 0.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
  }
}

void GridLayoutGroup::SerializeFields(Fields& f) {
  LayoutGroup::SerializeFields(f);
  f("cellSize", cellSize);
  f("spacing", spacing);
  detail::EnumField(f, "startCorner", startCorner, kCornerNames);
  detail::EnumField(f, "startAxis", startAxis, kAxisNames);
  detail::EnumField(f, "constraint", constraint, kConstraintNames);
  f("constraintCount", constraintCount);
  // Layout also raises the count to 1 when it uses it, since the public field can be set directly
  // in code.
  if (f.reading() && constraintCount < 1) {
    Log::Warning("GridLayoutGroup.constraintCount must be at least 1; using 1");
    constraintCount = 1;
  }
}

}  // namespace engine
