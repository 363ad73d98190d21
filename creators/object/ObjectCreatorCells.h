#pragma once
// The cells of the object creator's lists: a category of the chosen kind, an
// item or colour of the selected category, and the item cell that pulls a
// sticker out sideways (DragSpawnerEntityCell). A cell's root carries a
// Button; a tap runs the cell's action, then its buttonClickAction (the
// list's highlight).
#include <memory>
#include <vector>

#include "creators/character/CreatorCells.h"
#include "creators/character/CustomizableAsset.h"
#include "creators/character/ItemCategory.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Signal.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Game::inline Creators {

class DraggableCreatorItem;
class ObjectCreator;
class ObjectCreatorCategoryUI;

class EntityCategoryCell : public CellButton {
  ENGINE_COMPONENT(EntityCategoryCell)
 public:
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Image> icon;
  // A category with sub-categories opens into a strip of them; each
  // sub-category's slot shows its icon.
  engine::Ref<ObjectCreatorCategoryUI> expandable;
  std::vector<engine::Ref<engine::Image>> subCategoryIcons;
  ItemCategory itemCategory;
  ObjectCreator* objectCreator = nullptr;
  engine::Signal<engine::Image*> ButtonClickAction;

  void Init(ObjectCreator* creator) { objectCreator = creator; }
  void ConfigureCell(const ItemCategory& category);
  // Selects the category, or for one with sub-categories the one last
  // chosen there (the first at the start).
  void OnButtonClick() override;
  void OnSubCategoryClick(int index);
  // Slides an open strip of sub-categories shut.
  void CloseSubCategories();
  void CollapseSubCategories();
  void SerializeFields(engine::Fields& f) override;

 private:
  const ItemCategory* CurrentSubCategory() const;
  void MarkSubCategory(ItemCategoryType type);
  bool subBound_ = false;
};

class EntityItemCell : public CellButton {
  ENGINE_COMPONENT(EntityItemCell)
 public:
  engine::Ref<engine::Image> bgImage;
  std::vector<engine::Ref<engine::Image>> displayImages;
  bool isColorCell = false;
  bool isTextureCell = false;
  std::shared_ptr<CustomizableAsset> objectAsset;
  int CellIndex = -1;
  ObjectCreator* objectCreator = nullptr;
  engine::Signal<EntityItemCell*> buttonClickAction;

  void Init(ObjectCreator* creator) { objectCreator = creator; }
  void ConfigureCell(std::shared_ptr<CustomizableAsset> asset, int index);
  void ApplyAsset();
  void UpdateDisplayColor();
  void OnButtonClick() override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  CellImages Images() const;
};

// Dragged sideways out of a vertical list, it pulls out a sticker that the
// finger then carries (screen pixels throughout).
class DragSpawnerEntityCell : public EntityItemCell,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
  ENGINE_COMPONENT(DragSpawnerEntityCell)
 public:
  engine::Vector2 dragStartPosition, dragDelta;
  bool isHorizontalDrag = false;
  bool isPrefabSpawned = false;
  engine::ScrollRect* parentScrollRect = nullptr;
  engine::Ref<DraggableCreatorItem> spawned;

  void SetData(engine::ScrollRect* scroll) { parentScrollRect = scroll; }
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void SpawnPrefab(engine::PointerEventData& e);
  // Applies the item only when the finger hardly moved.
  void OnButtonClick() override;
};

}  // namespace Game::inline Creators
