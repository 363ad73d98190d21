#pragma once
// Children in a grid of equal cells, filled row by row (or column by
// column) from a chosen corner. The column (or row) count follows from the
// rect size unless a constraint fixes it.
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInput(int axis, float& min, float& preferred, float& flexible) const override;
  void SetLayout(int axis) override;
  void SerializeFields(Fields& f) override;
};

}  // namespace engine
