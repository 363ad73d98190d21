#pragma once
// Grid measurements of a recycling list's content, set in the scene; the
// creators read them to size their cells and count their columns.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Game::inline App {

class GridLayoutData : public engine::Component {
  ENGINE_COMPONENT(GridLayoutData)
 public:
  float leftPadding = 0, rightPadding = 0, topPadding = 0, bottomPadding = 0;
  engine::Vector2 cellSize, spacing;

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::App