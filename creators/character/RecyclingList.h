#pragma once
// A scrolling grid that keeps a small pool of cells and refills them by
// index as the content scrolls: only the rows in view (and one more) exist.
// The data source answers how many entries there are, sets up a new pool
// cell and fills a cell for an entry.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class ScrollRect;
class SceneObject;
}  // namespace engine

namespace Game::inline Creators {

class IRecyclingDataSource {
 public:
  virtual ~IRecyclingDataSource() = default;
  virtual int GetItemCount() = 0;
  virtual void InitCell(engine::SceneObject* cell) = 0;
  virtual void SetCell(engine::SceneObject* cell, int index) = 0;
};

class RecyclingList : public engine::Component {
  ENGINE_COMPONENT(RecyclingList)
 public:
  // --- authored ---
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::SceneObject> prototypeCell;
  int columns = 3;
  engine::Vector2 cellSize{180, 180};
  engine::Vector2 spacing{10, 10};
  float paddingLeft = 10, paddingRight = 10, paddingTop = 10, paddingBottom = 10;

  void Initialize(IRecyclingDataSource* source);
  // Empties the pool (cells are made again from the prototype) and refills.
  void ReloadData();
  // A new prototype: the next reload makes cells from it.
  void SetPrototype(engine::SceneObject* cell);
  // The pool cells that show an entry now.
  std::vector<engine::SceneObject*> ActiveCells() const;
  // The cell showing entry index, or null when it is out of view.
  engine::SceneObject* CellAt(int index) const;
  // Scrolls so that the row of entry index is at the top.
  void ScrollToIndex(int index);

  void LateUpdate() override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  struct Slot {
    engine::Ref<engine::SceneObject> cell;
    int index = -1;
  };
  void Refresh(bool force);
  float RowHeight() const { return cellSize.y + spacing.y; }
  float ViewHeight() const;

  IRecyclingDataSource* source_ = nullptr;
  std::vector<Slot> pool_;
  int count_ = 0;
  int firstRow_ = -1;
  float lastY_ = 0;
};

}  // namespace Game::Creators