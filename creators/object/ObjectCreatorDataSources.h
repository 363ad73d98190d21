#pragma once
// The object creator's list contents: the category column (cells it lays
// out itself, one row per category below an empty top row) and the item and
// colour grids (recycling lists).
#include <memory>
#include <string>
#include <vector>

#include "creators/character/CustomizableAsset.h"
#include "creators/character/ItemCategory.h"
#include "creators/character/RecyclingList.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Game::inline Creators {

class EntityCategoryCell;
class EntityItemCell;
class ObjectCreator;

class RecyclableEntityCategoryDataSource : public engine::Component {
  ENGINE_COMPONENT(RecyclableEntityCategoryDataSource)
 public:
  // --- authored ---
  engine::Ref<engine::RectTransform> content;
  engine::Ref<EntityCategoryCell> categoryTemplate;
  // The cell of a category that has sub-categories (optional: without it
  // such a category gets a plain cell).
  engine::Ref<EntityCategoryCell> expandableTemplate;
  float paddingTop = 10, paddingBottom = 10, spacing = 10;
  // --- state ---
  std::vector<engine::Ref<EntityCategoryCell>> cachedCells, cachedExpandableCells;
  // The cells on show, in the column's order.
  std::vector<engine::Ref<EntityCategoryCell>> shownCells;
  ObjectCreator* objectCreator = nullptr;
  engine::Image* lastSelectedCell = nullptr;

  void Init(ObjectCreator* creator);
  void ReloadCategory(const std::vector<ItemCategory>& categories);
  void SelectFirstCategory();
  void ToggleSelectUnselectCategoryUI(engine::Image* image);
  void SerializeFields(engine::Fields& f) override;

 private:
  float CellHeight() const;
  EntityCategoryCell* TakeCell(std::vector<engine::Ref<EntityCategoryCell>>& pool, size_t index, EntityCategoryCell* tpl);
  void OnCellClicked(EntityCategoryCell* cell, engine::Image* image);
};

class RecyclableEntityAssetDataSource : public IRecyclingDataSource {
 public:
  AssetList objectAssetsList;
  ObjectCreator* objectCreator = nullptr;
  std::vector<engine::Ref<EntityItemCell>> cellList;
  int selectedIndex = -1;
  engine::ScrollRect* scroll = nullptr;
  // Cells are named <cellPrefix><index> ("Item_0", "Colour_2").
  std::string cellPrefix = "Item_";

  RecyclableEntityAssetDataSource(ObjectCreator* creator, std::string prefix)
      : objectCreator(creator), cellPrefix(std::move(prefix)) {}
  void UpdateObjectAssetItemList(AssetList list);
  void UpdateCellColors();
  void ToggleSelectUnselectItemUI(EntityItemCell* cell);
  int GetItemCount() override { return static_cast<int>(objectAssetsList.size()); }
  void InitCell(engine::SceneObject* cell) override;
  void SetCell(engine::SceneObject* cell, int index) override;

 private:
  void Highlight(EntityItemCell* cell, bool on) const;
};

}  // namespace Game::inline Creators
