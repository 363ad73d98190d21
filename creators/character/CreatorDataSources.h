/*
 * Declares the objects that stand between the creator's data and the cells on screen. Three of
 * them answer a recycling list's questions about how many items there are, how to prepare a cell
 * and what it shows, while the other two are told when to build their cells. They point to the
 * creator or its system without owning it. Selection and animation timing are kept here as plain
 * state, which the load, reset and toggle methods change.
 */
#pragma once
// The data sources of the creator's lists: the slot lists of the scene, the
// editor's item and colour grids and kind grid (recycling lists), and the
// category column and sub-category panels, whose cells they make themselves.
#include <memory>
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
class Texture2D;
}  // namespace engine

namespace Game::inline Creators {

// Forward declarations are enough because the header uses these types only through pointers and
// smart references; the source file includes the full definitions.
class CCAssetManagerBase;
class CCCategoryCell;
class CCItemCell;
class CharacterCreator;
class CharacterCreatorInteractiveSystem;
class CharacterSlotCell;
class CharacterTypeItemCell;
class IMannequin;
class SubCategoryCell;

// The item count is the fixed slot count, so empty slots get a cell as well.
class RecyclableCharacterSlotDataSource : public IRecyclingDataSource {
 public:
  std::vector<engine::Ref<IMannequin>> mannequinArray;
  // Parallel to mannequinArray: the same index means the same slot, and both must keep equal
  // length.
  std::vector<std::shared_ptr<engine::Texture2D>> screenShotTextures;
  CharacterCreatorInteractiveSystem* iSystem = nullptr;
  // In order of InitCell calls, which need not be slot order.
  std::vector<engine::Ref<CharacterSlotCell>> slotsList;

  RecyclableCharacterSlotDataSource(CharacterCreatorInteractiveSystem* system, int slots);
  void UpdateCharacterMannequinData(const std::vector<engine::Ref<IMannequin>>& mannequins,
                                    const std::vector<std::shared_ptr<engine::Texture2D>>& pictures);
  int GetItemCount() override { return static_cast<int>(mannequinArray.size()); }
  void InitCell(engine::SceneObject* cell) override;
  void SetCell(engine::SceneObject* cell, int index) override;
};

// Serves items and colours alike; the cell's own isColorCell flag decides how a selection looks.
class RecyclableWearableAssetDataSource : public IRecyclingDataSource {
 public:
  AssetList wearableAssetsList;
  CharacterCreator* characterCreator = nullptr;
  CCItemCell* lastSelectedCell = nullptr;
  // Sum of the delays handed out so far, growing with each new cell.
  float cellAnimationDelayTimer = 0;
  std::vector<engine::Ref<CCItemCell>> cellList;
  // Position in wearableAssetsList, or -1 when nothing is selected. It outlasts the rebinding of
  // cells, which a cell pointer does not.
  int selectedIndex = -1;

  explicit RecyclableWearableAssetDataSource(CharacterCreator* creator) : characterCreator(creator) {}
  void UpdateWearableAssetList(AssetList list);
  void UpdateCellColors();
  void ToggleSelectUnselectItemUI(CCItemCell* cell);
  int GetItemCount() override { return static_cast<int>(wearableAssetsList.size()); }
  void InitCell(engine::SceneObject* cell) override;
  void SetCell(engine::SceneObject* cell, int index) override;

 private:
  void Highlight(CCItemCell* cell, bool on) const;
};

class RecyclableCharacterTypeDataSource : public IRecyclingDataSource {
 public:
  // Points to a list kept elsewhere and reads it live, so that list has to outlive this object,
  // and a change in its length shows in the next GetItemCount.
  std::vector<std::shared_ptr<CCAssetManagerBase>>* ccAssetManagerList = nullptr;
  CharacterCreator* characterCreator = nullptr;
  CharacterTypeItemCell* lastSelectedCell = nullptr;
  float cellAnimationDelayTimer = 0;

  RecyclableCharacterTypeDataSource(CharacterCreator* creator, std::vector<std::shared_ptr<CCAssetManagerBase>>* list)
      : ccAssetManagerList(list), characterCreator(creator) {}
  // Restarts only the stagger of the cell animation; the selected cell is kept.
  void ResetData() { cellAnimationDelayTimer = 0; }
  void ToggleSelectUnselectItemUI(CharacterTypeItemCell* cell);
  int GetItemCount() override;
  void InitCell(engine::SceneObject* cell) override;
  void SetCell(engine::SceneObject* cell, int index) override;
};

// The category column: the kind entry on top, then one cell per category.
class RecyclableCCCategoryDataSource : public engine::Component {
  ENGINE_COMPONENT(RecyclableCCCategoryDataSource)
 public:
  // --- authored ---
  engine::Ref<engine::RectTransform> content;
  // Copied for each new cell and hidden by Init; its height sets the row height.
  engine::Ref<CCCategoryCell> categoryTemplate;
  engine::Ref<engine::RectTransform> ccToggleTypeTransform;
  engine::Ref<engine::Image> characterToggleTypeBgImage;
  // Used for both the cell positions and the content height, so the two stay in agreement.
  float paddingTop = 10, paddingBottom = 10, spacing = 10;
  // --- state ---
  std::vector<engine::Ref<CCCategoryCell>> cachedCells;
  CharacterCreator* characterCreator = nullptr;
  // Holds a background image, not a cell, and is reset on each reload.
  engine::Image* lastSelectedCell = nullptr;
  float cellAnimationDelayTimer = 0;

  void Init(CharacterCreator* creator);
  void ReloadCategory(const std::vector<ItemCategory>& categories);
  void SelectFirstCategory();
  void ToggleSelectUnselectCategoryUI(engine::Image* image);
  void SerializeFields(engine::Fields& f) override;

 private:
  float CellHeight() const;
};

// A plain object whose cells hold listeners with its address, so it must stay where it is once
// LoadSubCategory has run.
class SubCategoryDataSource {
 public:
  std::vector<ItemCategory> subcategories;
  CharacterCreator* characterCreator = nullptr;
  SubCategoryCell* lastSelectedCell = nullptr;
  std::vector<engine::Ref<SubCategoryCell>> cells;

  SubCategoryDataSource(CharacterCreator* creator, std::vector<ItemCategory> subs)
      : subcategories(std::move(subs)), characterCreator(creator) {}
  // `remembered` may be null; otherwise the sub-category of the same type starts out highlighted.
  void LoadSubCategory(SubCategoryCell* templateCell, engine::RectTransform* parent, const ItemCategory* remembered);
  void ToggleSelectUnselectItemUI(SubCategoryCell* cell);
};

}  // namespace Game::Creators
