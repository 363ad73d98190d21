#pragma once
// Children in a grid of equal cells, with fractional padding. Consecutive
// children fill along the start axis from the start corner; the column (or
// row) count follows from the rect unless a constraint fixes it.
#include "app/ui/CustomLayoutGroup.h"

namespace Game::inline App {

class CustomGridLayoutGroup : public CustomLayoutGroup {
  ENGINE_COMPONENT(CustomGridLayoutGroup)
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner() const { return m_StartCorner; }
  void SetStartCorner(Corner v) { SetProperty(m_StartCorner, v); }
  Axis startAxis() const { return m_StartAxis; }
  void SetStartAxis(Axis v) { SetProperty(m_StartAxis, v); }
  engine::Vector2 cellSize() const { return m_CellSize; }
  void SetCellSize(engine::Vector2 v) { SetProperty(m_CellSize, v); }
  engine::Vector2 spacing() const { return m_Spacing; }
  void SetSpacing(engine::Vector2 v) { SetProperty(m_Spacing, v); }
  Constraint constraint() const { return m_Constraint; }
  void SetConstraint(Constraint v) { SetProperty(m_Constraint, v); }
  int constraintCount() const { return m_ConstraintCount; }
  // Stores at least 1.
  void SetConstraintCount(int v) { SetProperty(m_ConstraintCount, v < 1 ? 1 : v); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  Corner m_StartCorner = Corner::UpperLeft;
  Axis m_StartAxis = Axis::Horizontal;
  engine::Vector2 m_CellSize{100, 100};
  engine::Vector2 m_Spacing{0, 0};
  Constraint m_Constraint = Constraint::Flexible;
  int m_ConstraintCount = 2;
};

}  // namespace Game::App