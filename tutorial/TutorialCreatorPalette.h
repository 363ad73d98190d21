#pragma once
// The build palette of the tutorial apartment. Every button starts
// non-interactable and the running step enables the one it points at; the
// palette raises an event for each action a step waits for (build mode
// entered, a category or sub-category opened, the strip shown or hidden).
// A category always opens its first sub-category, and nothing makes a sound
// or an analytics event of its own.
#include "foundation/PaletteState.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "engine/ui/Signal.h"

namespace Game::inline Tutorial {

class TutorialCreatorPalette : public SceneCreatorPalette {
  ENGINE_COMPONENT(TutorialCreatorPalette)
 public:
  // The paper category, the living-room category and the show / hide arrow.
  engine::Ref<engine::SceneObject> bgCategoryButton, livingRoomCategoryButton, buildModeCategoryButton;
  // Recorded as the categories fill their sub-categories.
  engine::Ref<engine::SceneObject> floorPaperCategoryButton, chairCategoryButton, tableCategoryButton,
      draggableCategoryButton;
  // Where the hand points for each control.
  engine::Ref<engine::Transform> creatorBtnTransform, playBtnTransform, livingRoomBtnTransform, buildModeBtnTransform,
      bgPaperBtnTransform, chairBtnTransform, draggableBtnTransform, floorPaperBtnTransform;

  engine::Signal<> OnCreatorModeEnetered, OnLivingRoomCategorySelected, OnChairSubCategorySelected,
      OnDraggableObjCategorySelected, OnBgPaperCategorySelected, OnFloorPaperCategorySelected;
  engine::Signal<Core::Palette::State> OnBuildModeTapped;

  // The play / build tab enters build mode only when the create-mode side
  // is on, and leaves it only when the play-mode side is.
  void ToggleCreatorButtonInput(bool on) { createModeInteractable_ = on; }
  void TogglePlayButtonInput(bool on) { playModeInteractable_ = on; }
  void ToggleLivingRoomCategoryInput(bool on) { SetInteractable(livingRoomCategoryButton.get(), on); }
  void ToggleBgCategoryInput(bool on) { SetInteractable(bgCategoryButton.get(), on); }
  void ToggleBuildModeInput(bool on) { SetInteractable(buildModeCategoryButton.get(), on); }
  void ToggleFloorPaperCategoryInput(bool on) { SetInteractable(floorPaperCategoryButton.get(), on); }
  void ToggleChairCategoryInput(bool on) { SetInteractable(chairCategoryButton.get(), on); }
  // Whether a tap on the button does anything now.
  bool IsInteractable(const engine::SceneObject* button) const;
  void SetInteractable(engine::SceneObject* button, bool on);
  // True while the room is in build mode.
  bool InBuildMode() const;

  void LoadSubCategory(CategoryName category) override;
  void TogglePaletteButton() override;
  void ToggleCategory(engine::SpriteRenderer* button, CreatorCategory::Category* category, subCategoryName sub);
  // The arrow: shows or hides the strip and says which it is now.
  void FlipCreatorPaletteState();

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;

 private:
  std::vector<engine::Ref<engine::SceneObject>> interactable_;
  bool createModeInteractable_ = false;
  bool playModeInteractable_ = false;
};

}  // namespace Game::Tutorial