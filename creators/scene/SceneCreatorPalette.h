#pragma once
// The build palette along the right edge of a room in build mode: a column
// of category buttons, a row of the open category's sub-category buttons and
// the grid of item thumbnails (CreatorContent) that the child pulls or taps
// into the room. Two tabs stick out of its left edge: the play / build
// button and the arrow that slides the strip in and out. In play mode only
// the play / build button shows and takes touches.
//
// The buttons are made at Init from the category table, named
// "Category_<name>", "SubCategory_<name>", "Theme_<name>".
#include <memory>
#include <string>
#include <vector>

#include "foundation/PaletteState.h"
#include "foundation/config/IslandNames.h"
#include "foundation/config/TownNames.h"
#include "core/IBuildPalette.h"
#include "core/IObject.h"
#include "creators/scene/PaletteWrapper.h"
#include "creators/scene/SceneCreatorDataBase.h"
#include "creators/scene/SceneCreatorPaletteData.h"

namespace engine {
class SpriteRenderer;
class Sprite;
}  // namespace engine

namespace Game::inline Creators {

class CreatorContent;

class SceneCreatorPalette : public Core::IObject, public Core::IBuildPalette {
  ENGINE_COMPONENT(SceneCreatorPalette)
 public:
  static constexpr const char* kToggleButtonName = "PlayBuildToggle";
  static constexpr const char* kArrowButtonName = "ArrowButton";
  // Where the tabs sit, left of the strip (palette-local x).
  static constexpr float kTabX = -0.8f;

  // --- authored ---
  // GUIDs of the item tables, in authored order (SetWorld reorders them).
  std::vector<std::string> paletteDataGuids;
  std::string creatorCategoryGuid;
  engine::Ref<CreatorContent> content;
  engine::Ref<engine::Transform> defaultContent, colorContent;
  float paletteWidth = 3;
  engine::Ref<engine::Transform> categoryTransform;
  engine::Ref<engine::Transform> scrollContent;
  std::shared_ptr<engine::Sprite> wallBrush, floorTile, colorBrush, warning;
  std::shared_ptr<engine::Sprite> toggleImageOnShow, toggleImageOnHide, themeButtonImage;
  std::string createModeAudio = "bg_create mode";
  std::string creatorModeToggleAudio = "create mode toggle";
  std::string playModeToggleAudio = "play mode toggle";
  std::string paletteShowAudio = "palette toggle audio";
  std::string paletteHideAudio = "palette toggle audio";
  std::string categoryClickAudio = "build category click";
  std::string subCategoryClickAudio = "build subcategory click";
  float gap = 1.2f, buttonOffset = -1.3f;
  // Sub-category buttons: the first one's palette-local x and the step.
  float subCategoryStartX = 1.9f, subCategoryStep = 1.05f;

  // --- state ---
  std::vector<std::shared_ptr<SceneCreatorPaletteData>> sceneCreatorPaletteData;
  std::shared_ptr<CreatorCategory> creatorCategory;
  std::unique_ptr<SceneCreatorDataBase> sceneCreatorDataBase;
  std::vector<engine::Ref<engine::Transform>> ChildContents, colorChildContents;
  Core::Palette::State IsShowing = Core::Palette::State::Hidden;
  // What the child last chose (arrow or mode switch); dragged objects bring
  // the palette back to it.
  Core::Palette::State PreviousToggleState = Core::Palette::State::Hidden;
  float paletteVisibility = 0;
  float paletteHidePosition = 0, paletteShowPosition = 0;
  subCategoryName currentSubCategory = subCategoryName::None;
  CategoryName currentCategory = CategoryName::None;
  TownNames currTownName = TownNames::Corvel;
  IslandNames islandName = IslandNames::None;
  IslandNames currIslandName() const { return islandName; }

  // Orders the item tables: the world's first, then the town's, then the
  // rest; each table once. Before registration.
  void SetWorld(IslandNames island, TownNames town);
  void TogglePalette(Core::Palette::State newState);
  void TogglePalette();
  // The arrow: the child shows or hides the strip.
  void FlipCreatorPaletteState();
  // The play / build button: switches the room's mode.
  virtual void TogglePaletteButton();
  virtual void LoadSubCategory(CategoryName category);
  void LoadThemes(CategoryName category);
  void ToggleCategory(engine::SpriteRenderer* button, CreatorCategory::Category* category, subCategoryName sub,
                      bool playAudioOnTap);
  // The mode switch's side of the palette (strip, tabs, music).
  void OnModeChanged(bool buildMode);
  void SendAnalyticsEvents(const std::string& eventName);
  void MakeRoomForDrag() override;
  void ReturnAfterDrag() override;
  // Kept for callers that lay the palette out themselves.
  void LayOut() { Slide(); }

  void Init() override;
  void IUpdate() override;
  void OnDestroy() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

  // The button object under a world point (a category, sub-category, theme,
  // arrow or the play / build button), or null.
  engine::SceneObject* ButtonAt(engine::Vector2 worldPoint) const;

 protected:
  // The tutorial's palette builds and gates the same buttons.
  void LoadData();
  void BuildCategoryButtons();
  void SetPositions();
  void Slide();
  void FitTouchArea();
  void PlaySound(const std::string& id) const;
  float HalfViewWidth() const;
  float HalfViewHeight() const;
  engine::SceneObject* MakeButton(const std::string& name, engine::Transform* parent,
                                  const std::shared_ptr<engine::Sprite>& background,
                                  const std::shared_ptr<engine::Sprite>& icon, int order);
  void SetButtonLook(engine::SpriteRenderer* button, bool selected, bool sub);
  engine::Transform* Tab(const char* name) const;
  bool dataLoaded_ = false;
  bool buildMode_ = false;
  engine::Ref<engine::SpriteRenderer> previousCategoryImage, previousSubCategoryImage;
  std::vector<std::pair<engine::Ref<engine::SceneObject>, CategoryName>> categoryButtons_;
  std::vector<std::pair<engine::Ref<engine::SceneObject>, subCategoryName>> subCategoryButtons_;
};

}  // namespace Game::Creators