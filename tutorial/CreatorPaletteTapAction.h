#pragma once
// The tap steps: each points at one control of the tutorial palettes, makes
// it interactable once its highlight has grown, and is done when the
// palette reports the tap.
#include "tutorial/TutorialAction.h"

namespace engine {
class Transform;
}

namespace Game::inline Tutorial {

// The play / build tab: into build mode (entering) or back to play.
class CreatorPaletteTapAction : public TutorialAction {
 public:
  CreatorPaletteTapAction(std::string eventName, bool paletteOpen)
      : TutorialAction(std::move(eventName)), enteringCreateMode(paletteOpen) {}
  bool enteringCreateMode;
  void InitEvent() override;
  void UpdateEvent() override {}
  void ExitEvent() override;

 protected:
  // The dimming sprite under the scene camera, in front of the room.
  void PutDimUnderCamera();
};

// The paper category.
class BackGroundCategoryTapAction : public CreatorPaletteTapAction {
 public:
  using CreatorPaletteTapAction::CreatorPaletteTapAction;
  void InitEvent() override;
  void ExitEvent() override;
};

// The floor-paper sub-category.
class FloorPaperTapAction : public CreatorPaletteTapAction {
 public:
  using CreatorPaletteTapAction::CreatorPaletteTapAction;
  void InitEvent() override;
  void ExitEvent() override;
};

// The arrow that shows or hides the build strip (either way counts).
class BuildModeTapAction : public CreatorPaletteTapAction {
 public:
  using CreatorPaletteTapAction::CreatorPaletteTapAction;
  void InitEvent() override;
  void ExitEvent() override;
};

// The character palette's open / close button.
class CharacterPaletteToggleAction : public CreatorPaletteTapAction {
 public:
  using CreatorPaletteTapAction::CreatorPaletteTapAction;
  void InitEvent() override;
  void ExitEvent() override;
};

// The living-room category. Its exit takes the dustbin out of the room
// until the trash step brings it back.
class LivingRoomCategorTapAction : public TutorialAction {
 public:
  explicit LivingRoomCategorTapAction(std::string eventName) : TutorialAction(std::move(eventName)) {}
  void InitEvent() override;
  void UpdateEvent() override {}
  void ExitEvent() override;
};

// The chair sub-category.
class ChairCategoryTapAction : public TutorialAction {
 public:
  explicit ChairCategoryTapAction(std::string eventName) : TutorialAction(std::move(eventName)) {}
  void InitEvent() override;
  void UpdateEvent() override {}
  void ExitEvent() override;
};

}  // namespace Game::Tutorial