#pragma once
// Where the object creator puts its stand and how wide its item grid's
// cells are, from the camera and the canvas.
#include "creators/object/EntityType.h"
#include "engine/core/Math.h"

namespace Game::inline Creators {

struct ObjectCreatorLayout {
  static constexpr int kRefColumnCount = 3;
  static constexpr float kMinCell = 180, kMaxCell = 230;

  // The share of the screen the panel covers on the right: 0.625 on screens
  // wider than 1.4, else 0.5.
  static float PanelRatio(float cameraAspect) { return cameraAspect > 1.4f ? 0.625f : 0.5f; }
  // The middle of the uncovered left part; lower for a garment.
  static engine::Vector2 StandPosition(float cameraX, float cameraWidth, float ratio, EntityType type) {
    return {cameraX - cameraWidth / 2 + cameraWidth * (1 - ratio) / 2, type == EntityType::Shirt ? -8.36f : -7.75f};
  }

  struct Cells {
    int columns = kRefColumnCount;
    float cell = kMinCell;
    float padding = 0;
  };
  // `available` is the grid's width less its paddings and spacing: three
  // cells of at least 180, or as many 230 cells as fit when three would be
  // wider. The padding shares what is left of `width` around the columns.
  static Cells CellLayout(float width, float available) {
    Cells c;
    float cell = available / kRefColumnCount;
    if (cell < kMinCell) {
      cell = kMinCell;
    } else if (cell >= kMaxCell) {
      cell = kMaxCell;
      c.columns = static_cast<int>(available / kMaxCell);
      if (c.columns < 1) c.columns = 1;
    }
    c.cell = cell;
    c.padding = (width - cell * c.columns) / (c.columns + 1);
    return c;
  }
};

}  // namespace Game::Creators