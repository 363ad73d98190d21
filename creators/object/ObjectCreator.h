/*
 * Holds the state that the lists, cells and scene messages act on. Authored members are filled
 * through SerializeFields. The state members fill up in order: Init sets iSystem and the data
 * sources, picking a kind sets currentAssetManager and the stand, and picking a category sets
 * currItemCategory. Cells report back through OnCategorySelected, OnItemClick and
 * OnColorItemClick.
 */
#pragma once
// The object creator's controller: the kind being designed (its asset
// manager and stand), the design on the stand, the image camera, the three
// lists (categories, items, colours) and the panel slides, saving and reset.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "creators/character/CustomizableAsset.h"
#include "creators/character/ItemCategory.h"
#include "creators/object/EntityCreatorAssetManager.h"
#include "creators/object/EntityType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
class ParticleSystem;
class RectTransform;
class RenderTexture;
class SceneObject;
class Sprite;
}  // namespace engine

namespace Game::inline Creators {

class DraggableCreatorItem;
class EntityDisplayStand;
class INewCreatorObject;
class ObjectCreatorInteractiveSystem;
class RecyclableEntityAssetDataSource;
class RecyclableEntityCategoryDataSource;
class RecyclingList;

class ObjectCreator : public engine::Component {
  ENGINE_COMPONENT(ObjectCreator)
 public:
  static constexpr int RefColumnCount = 3;
  static constexpr float kPanelSlide = 0.225f;
  // Static, so it is shared by all creators; UpdateItemContentCellSize overwrites it together with
  // the copy in CreatorCellLook.
  static inline float displayCellSize = 180;
  static constexpr int kHatTextureSize = 512;
  // Canvas height the sleeve buttons take above the item grid.
  static constexpr float kSleevePanelHeight = 125;

  // --- authored ---
  std::vector<std::string> assetManagerKeys;
  engine::Ref<RecyclingList> itemScrollRect, colorScrollRect;
  engine::Ref<RecyclableEntityCategoryDataSource> categoryDataSource;
  engine::Ref<engine::RectTransform> colorPanel, categoryPanel, itemPanel;
  engine::Ref<engine::SceneObject> sleeveWingPanel;
  engine::Ref<engine::Camera> creatorCamera;
  engine::Ref<engine::ParticleSystem> poofEffect;
  // Found by name: OnCategorySelected takes the template whose name equals the category's
  // cellTemplate.
  std::vector<engine::Ref<engine::SceneObject>> itemTemplates;
  std::shared_ptr<engine::Sprite> transparentSprite, emptyItemSprite, selectColorSprite;
  engine::Color selectCategoryColor = engine::Color::white(), unselectCategoryColor = engine::Color::white();
  // EntityCategoryCell tints its sub-category slots with this pair.
  engine::Color selectItemColor = engine::Color::white(), unselectItemColor = engine::Color::white();
  engine::Color selectBorderColor = engine::Color::white(), unselectBorderColor = engine::Color::white();
  std::string itemClickAudio = "build category click";
  std::string categoryClickAudio = "build subcategory click";

  // --- state ---
  std::vector<std::shared_ptr<EntityCreatorAssetManagerBase>> EntityCreatorAssetManagerList;
  std::shared_ptr<EntityCreatorAssetManagerBase> currentAssetManager;
  // Empty after a new kind is picked, until SetCreatorObject fills it; item and colour clicks are
  // ignored in between.
  engine::Ref<INewCreatorObject> creatorObject;
  engine::Ref<EntityDisplayStand> currentDisplayStand;
  std::map<EntityType, engine::Ref<EntityDisplayStand>> entityDisplayStandDictionary;
  ItemCategoryType currItemCategoryType = ItemCategoryType::None;
  // Kept whole, because OnItemClick later needs its canEditColor to decide on the colour panel.
  ItemCategory currItemCategory;
  // Resting x positions of the two sliding panels. They are not in SerializeFields and start at 0,
  // so until they are set, showing and hiding both slide to x = 0.
  float colorPanelShowX = 0, colorPanelHideX = 0, categoryShowX = 0, categoryHideX = 0;
  // Owned here, while Init gives the lists raw pointers to them; they must live as long as a list
  // uses them.
  std::unique_ptr<RecyclableEntityAssetDataSource> recyclableEntityAssetData, recyclableColorAssetData;
  // Not owned, and null until Init; methods that need it test it first.
  ObjectCreatorInteractiveSystem* iSystem = nullptr;

  ObjectCreator();
  ~ObjectCreator() override;

  void Init(ObjectCreatorInteractiveSystem* system);
  std::shared_ptr<EntityCreatorAssetManagerBase> GetAssetManager(EntityType type) const;
  void OnEntityTypeItemClick(EntityType type);
  void UpdateCategoryData(const std::shared_ptr<EntityCreatorAssetManagerBase>& manager);
  void SetCreatorObject(INewCreatorObject* object);
  void SetDisplayStand(EntityType type);
  void SetScreenshotCamera(EntityType type);
  void OnCategorySelected(const ItemCategory& category);
  void OnItemClick(const std::shared_ptr<CustomizableAsset>& asset);
  void OnColorItemClick(const std::shared_ptr<CustomizableAsset>& asset);
  void ResetAllCategorySubPanels();
  void UpdateItemContentCellSize(int columns, float cellWidth, float cellHeight, float spacingX, float spacingY);
  // A sticker of the asset at a world point, in the scene (not yet held).
  DraggableCreatorItem* GetDraggableItem(const std::shared_ptr<CustomizableAsset>& asset, engine::Vector2 worldPoint);
  void ToggleShirtSleeveWing(int index);
  void SelectFirstItemOfFirstCategory();
  void PlaySoundOnButtonPress(const std::string& clip);
  void SaveData();
  // The finish button: saves and leaves.
  void GreenButtonClicked();
  void UIScreenCallBack();
  void OnReset();

  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void SlidePanels(bool showColors);
  void PlayAudio(const std::string& id, float volume = 1.0f);
  void PlayPoof();
  engine::Routine ResetRoutine();

  // The camera is given a raw pointer to this texture, so it has to stay alive while it is the
  // camera's target.
  std::unique_ptr<engine::RenderTexture> hatTarget_;
  bool loaded_ = false;
};

}  // namespace Game::inline Creators
