/*
 * Declares the component that edits one mannequin at a time, while the interactive system decides
 * which mannequin that is and when the editor opens and closes. The system calls Init once the
 * slots are loaded, picks the asset manager through UpdateCategoryData or SetAssetManager, then
 * passes the mannequin to SetCharacter and the kind to OnCharacterTypeItemClick. On the way out it
 * calls SaveData, has a picture taken or stored, and finishes with ReverseTransition. The two
 * share state directly: the system writes the panel positions and list sizes here, and reads
 * character and CurrentAssetManager back.
 */
#pragma once
// The editor panel of the character creator: the character in hand on its
// holder (and its own camera for the slot picture), a category column with a
// kind entry on top, sub-category panels, the item and colour grids, a name
// field, three sizes, Random, Reset and Save. It switches between the kinds'
// asset managers, applies items and colours to the mannequin and saves it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "creators/character/CCAssetManagerBase.h"
#include "creators/character/CustomizableAsset.h"
#include "creators/character/ItemCategory.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
class Image;
class InputField;
class ParticleSystem;
class RectTransform;
class RenderTexture;
class SceneObject;
class Sprite;
class Texture2D;
class Transform;
}  // namespace engine

namespace Game::inline Creators {

class CCCategoryCell;
class CCItemCell;
class CharacterCreatorInteractiveSystem;
class CharacterTypeItemCell;
class IMannequin;
class RecyclableCCCategoryDataSource;
class RecyclableCharacterTypeDataSource;
class RecyclableWearableAssetDataSource;
class RecyclingList;
class SubCategoryCell;
class SubCategoryDataSource;

class CharacterCreator : public engine::Component {
  ENGINE_COMPONENT(CharacterCreator)
 public:
  // The column count the item grid starts from. SetCanvasSizeData divides the panel's width by it
  // and moves to more or fewer columns when the cells would come out too large or too small.
  static constexpr int RefColumnCount = 3;
  static constexpr float kPanelSlide = 0.225f;
  static constexpr float kOpenWingPanelHeight = 425;
  static constexpr float kClosedWingPanelHeight = 300;
  static inline const float characterSize[3] = {0.8f, 0.9f, 1.0f};

  // The editor's invisible sprite and the mark of an empty choice (the cells
  // read them through CreatorCellLook).
  static std::shared_ptr<engine::Sprite>& TransparentSprite() { return CreatorCellLook::transparentSprite; }
  static std::shared_ptr<engine::Sprite>& EmptyItemSprite() { return CreatorCellLook::emptyItemSprite; }

  // --- authored ---
  std::vector<std::string> assetManagerKeys;
  // The interactive system turns this off while the pet list is shown and on again when the toggle
  // brings back the adult kind.
  engine::Ref<engine::SceneObject> characterTypeButton;
  engine::Ref<engine::SceneObject> characterTypePanel;
  engine::Ref<RecyclingList> characterTypeList;
  engine::Ref<RecyclingList> itemScrollRect;
  engine::Ref<RecyclingList> colorScrollRect;
  engine::Ref<RecyclableCCCategoryDataSource> categoryDataSource;
  // The item panel's width is the base measure: the system sets it and then derives the positions
  // of the other two panels from it, so they have to be moved together.
  engine::Ref<engine::RectTransform> colorPanel, categoryPanel, itemPanel;
  std::shared_ptr<engine::Sprite> transparentSprite, emptyItemSprite;
  engine::Ref<engine::ParticleSystem> poofEffect;
  engine::Ref<engine::Camera> characterCamera;
  // Parent of the buttons that are looked up by child name, such as "PhotoButton" and "SizeSmall".
  // Renaming a child would leave it visible in the new-born scene, because a name that is not
  // found is skipped.
  engine::Ref<engine::SceneObject> buttonTransform;
  engine::Ref<engine::Transform> selectedCharacterParentTransform;
  engine::Ref<engine::InputField> characterNameDisplay;
  engine::Ref<engine::RectTransform> clothesPanel, babyClothesPanel, facePanel, babyFacePanel, petFacePanel, hairPanel,
      bodyPanel;
  engine::Ref<engine::RectTransform> clothSubCategoryScrollRect, babyClothSubCategoryScrollRect,
      faceSubCategoryScrollRect, babyFaceSubCategoryScrollRect, petFaceSubCategoryScrollRect, hairSubCategoryScrollRect;
  engine::Ref<SubCategoryCell> subCatTemplateCell;
  engine::Ref<engine::SceneObject> dressWingPanel;
  float openWingPanelHeight = kOpenWingPanelHeight;
  float closedWingPanelHeight = kClosedWingPanelHeight;
  // Item cell templates; a category's cellTemplate names one.
  std::vector<engine::Ref<engine::SceneObject>> itemTemplates;
  std::shared_ptr<engine::Sprite> selectColorSprite;
  engine::Color selectCategoryColor = engine::Color::white(), unselectCategoryColor = engine::Color::white();
  std::shared_ptr<engine::Sprite> selectCategorySprite, unselectCategorySprite;
  engine::Color selectSubCategoryColor = engine::Color::white(), unselectSubCategoryColor = engine::Color::white();
  std::shared_ptr<engine::Sprite> selectSubCategorySprite, unselectSubCategorySprite;
  engine::Color selectItemColor = engine::Color::white(), unselectItemColor = engine::Color::white();
  std::shared_ptr<engine::Sprite> selectItemSprite, unselectItemSprite;
  std::string categoryClickAudio = "build subcategory click";
  std::string itemClickAudio = "build category click";
  std::string characterSaveAudio = "play mode toggle";

  // --- state ---
  std::vector<std::shared_ptr<CCAssetManagerBase>> characterAssetManagerList;
  engine::Ref<IMannequin> character;
  ItemCategoryType currCcItemCategoryType = ItemCategoryType::None;
  ItemCategoryType currCcItemSubCategoryType = ItemCategoryType::None;
  // A plain pointer that owns nothing, so the category it points to must outlive it. Entries of
  // liveCategories are held by value, and a pointer to one of them goes stale when that vector
  // reallocates.
  ItemCategory* currCcItemCategory = nullptr;
  // These defaults hold until SetCanvasSizeData replaces them with values worked out from the item
  // panel's width. With a width of 700 and a colour list of 100 they become -697, -600, -795 and
  // -697, in the order declared here.
  float colorPanelShowX = -550, colorPanelHideX = -750, categoryShowX = 0, categoryHideX = 0;
  CharacterTypeItemCell* lastCharacterTypeButton = nullptr;
  std::unique_ptr<RecyclableWearableAssetDataSource> recyclableWearableAssetData, recyclableColorAssetData;
  std::unique_ptr<RecyclableCharacterTypeDataSource> recyclableCharacterTypeDataSource;
  std::unique_ptr<SubCategoryDataSource> clothesSubCategoryDataSource, babyClothesSubCategoryDataSource,
      faceSubCategoryDataSource, babyFaceSubCategoryDataSource, petFaceSubCategoryDataSource, hairSubCategoryDataSource;
  // Not owned. The system passes itself to Init, and this stays null until it is set.
  CharacterCreatorInteractiveSystem* iSystem = nullptr;
  // Categories of the current manager, with what the child chose in them.
  std::vector<ItemCategory> liveCategories;

  // The constructor and destructor are only declared here because the unique_ptr members hold
  // types that are merely forward declared. Deleting them needs the complete types, which this
  // header does not include.
  CharacterCreator();
  ~CharacterCreator() override;

  // Null until a manager is chosen, in which case no new mannequin can be made. The pointer does
  // not share ownership, so fetch it again after a switch of kind instead of keeping it.
  CCAssetManagerBase* CurrentAssetManager() const { return currentAssetManager_.get(); }
  void Init(CharacterCreatorInteractiveSystem* system);
  void SetCharacter(IMannequin* mannequin);
  void UpdateCharacterNameDisplay(const std::string& name);
  std::string GetMannequinGuid() const;
  // The interactive system takes a null result to mean that the kind is not on offer, and hides
  // the pet button on the strength of it.
  std::shared_ptr<CCAssetManagerBase> GetAssetManager(CharacterType type) const;
  void SetAssetManager(CharacterType type);
  // Has to run before a new mannequin is requested, since the mannequin's template guid comes from
  // the current manager.
  void UpdateCategoryData(CharacterType type);
  void UpdateCategoryData(const std::shared_ptr<CCAssetManagerBase>& manager);
  void OnCharacterTypeCategorySelected();
  void OnCharacterTypeItemClick(CharacterType type);
  void OnCharacterTypeItemClick(CharacterTypeItemCell* cell);
  // Must accept null: the system passes it each time the editor opens, before any kind button has
  // been pressed.
  void ToggleSelectUnselectItemUI(CharacterTypeItemCell* button);
  void OnCategorySelected(const ItemCategory& category);
  void LoadSubCategory(ItemCategory& category, const std::vector<ItemCategory>& subCategories);
  void ResetAllSubCategory();
  void OnSubCategorySelected(const ItemCategory& subCategory);
  void OnCCItemClick(const std::shared_ptr<WearableAsset>& asset);
  void OnColorItemClick(const std::shared_ptr<WearableAsset>& asset);
  void ToggleSleeveWing(int index);
  void ToggleCharacterSize(int index);
  void SetCharacterName(const std::string& name);
  void UpdateItemContentCellSize(int columns, float cellWidth, float cellHeight, float spacingX, float spacingY);
  // The system calls this on back, before the photo shoot and whenever the application pauses. A
  // pause can come while no character is being edited, so the method must cope with that.
  void SaveData();
  void GreenButtonClicked();
  void UIScreenCallBack();
  void OnReset();
  void ApplyRandomAssets();
  void HideButtons();
  void ReverseTransition();
  void PlaySoundOnButtonPress(const std::string& clip);
  // Renders the character camera, writes the slot picture and returns it.
  std::shared_ptr<engine::Texture2D> TakeScreenShot();
  // Used in place of TakeScreenShot when a photo from the shoot was chosen, so that the chosen
  // picture is stored and no fresh one is rendered.
  void SaveScreenShot(const std::shared_ptr<engine::Texture2D>& texture);
  // The camera's local position for a kind.
  static engine::Vector3 CameraPositionFor(CharacterType type);
  void PlaceCamera(CharacterType type);

  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void Start() override;
  void LateUpdate() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void SlidePanels(bool showColors);
  void ShowItems(ItemCategoryType type, const std::string& cellTemplate);
  void PlayAudio(const std::string& id, float volume = 1.0f);
  engine::Routine ResetRoutine();
  void SetClothesPanelHeight(float h, bool animate);
  engine::RectTransform* VisibleSubPanel() const;

  std::shared_ptr<CCAssetManagerBase> currentAssetManager_;
  std::unique_ptr<engine::RenderTexture> target_;
  bool started_ = false;
};

}  // namespace Game::Creators
