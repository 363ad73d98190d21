/*
 * Runs the guided taps on the tutorial palettes. Each InitEvent gives PointAt the transform to
 * highlight and a callback; the callback enables input on that control and subscribes to the
 * matching palette signal, whose arrival sets IsPerformed. ExitEvent then drops the subscription,
 * hides the guides and switches an input off again. Most steps reach their palette through the
 * palette reference, while the character palette step goes through TutorialSystem. Missing objects
 * are tolerated throughout: PointAt gets a null anchor, and a callback that finds no palette does
 * nothing.
 */
#include "tutorial/CreatorPaletteTapAction.h"

#include "tutorial/TutorialCharacterPalette.h"
#include "tutorial/TutorialCreatorPalette.h"
#include "tutorial/TutorialSystem.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/CreatorSystemHandler.h"
#include "creators/scene/IETrash.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::inline Tutorial {

// --- the play / build tab ---------------------------------------------------------------

void CreatorPaletteTapAction::PutDimUnderCamera() {
  // A dim sprite that already hangs under the scene camera is left as it is, so repeated calls do
  // not reset its local position.
  engine::SpriteRenderer* dim = alphaRenderer.get();
  engine::Camera* cam = SceneCamera();
  if (!dim || !cam || dim->transform()->parent() == cam->transform()) return;
  // Parenting comes first because the position after it is local to the new parent: one unit along
  // the camera's z axis, centred in the view.
  dim->transform()->SetParent(cam->transform(), false);
  dim->transform()->SetLocalPosition({0, 0, 1});
}

// enteringCreateMode picks both the button to point at and the inputs to set. With true the
// creator button is highlighted and enabled while the play button is disabled; with false it is
// the other way round, so the child can't tap the wrong tab. Both directions finish on the same
// signal.
void CreatorPaletteTapAction::InitEvent() {
  PutDimUnderCamera();
  TutorialCreatorPalette* p = palette.get();
  engine::Transform* anchor = p ? (enteringCreateMode ? p->creatorBtnTransform.get() : p->playBtnTransform.get()) : nullptr;
  PointAt(anchor, false, true, [this] {
    // The callback runs later than InitEvent, so the palette is fetched again instead of reusing
    // the earlier pointer, which could be stale by then.
    TutorialCreatorPalette* p = palette.get();
    if (!p) return;
    p->ToggleCreatorButtonInput(enteringCreateMode);
    p->TogglePlayButtonInput(!enteringCreateMode);
    Listen(p->OnCreatorModeEnetered, p, [this] { IsPerformed = true; });
  });
}

// The subscription goes first, so nothing the later calls cause can still mark the step as
// performed.
void CreatorPaletteTapAction::ExitEvent() {
  RemoveSubscriptions();
  HideGuides();
  if (TutorialCreatorPalette* p = palette.get()) p->ToggleCreatorButtonInput(false);
}

// --- categories -------------------------------------------------------------------------

void BackGroundCategoryTapAction::InitEvent() {
  TutorialCreatorPalette* p = palette.get();
  PointAt(p ? p->bgPaperBtnTransform.get() : nullptr, true, false, [this] {
    if (TutorialCreatorPalette* p = palette.get()) {
      p->ToggleBgCategoryInput(true);
      // Subscribing only here, after input is enabled, means a category signal raised before the
      // highlight is ready does not complete the step.
      Listen(p->OnBgPaperCategorySelected, p, [this] { IsPerformed = true; });
    }
  });
}

void BackGroundCategoryTapAction::ExitEvent() {
  RemoveSubscriptions();
  HideGuides();
  if (TutorialCreatorPalette* p = palette.get()) p->ToggleBgCategoryInput(false);
}

void FloorPaperTapAction::InitEvent() {
  TutorialCreatorPalette* p = palette.get();
  PointAt(p ? p->floorPaperBtnTransform.get() : nullptr, true, false, [this] {
    if (TutorialCreatorPalette* p = palette.get()) {
      p->ToggleFloorPaperCategoryInput(true);
      Listen(p->OnFloorPaperCategorySelected, p, [this] { IsPerformed = true; });
    }
  });
}

void FloorPaperTapAction::ExitEvent() {
  RemoveSubscriptions();
  HideGuides();
  if (TutorialCreatorPalette* p = palette.get()) p->ToggleFloorPaperCategoryInput(false);
}

void BuildModeTapAction::InitEvent() {
  TutorialCreatorPalette* p = palette.get();
  PointAt(p ? p->buildModeBtnTransform.get() : nullptr, false, false, [this] {
    if (TutorialCreatorPalette* p = palette.get()) {
      p->ToggleBuildModeInput(true);
      // The signal carries the strip's new state, which the handler ignores, so showing and hiding
      // both complete the step.
      Listen(p->OnBuildModeTapped, p, [this](Core::Palette::State) { IsPerformed = true; });
    }
  });
}

void BuildModeTapAction::ExitEvent() {
  RemoveSubscriptions();
  HideGuides();
  if (TutorialCreatorPalette* p = palette.get()) p->ToggleBuildModeInput(false);
}

void LivingRoomCategorTapAction::InitEvent() {
  TutorialCreatorPalette* p = palette.get();
  PointAt(p ? p->livingRoomBtnTransform.get() : nullptr, false, false, [this] {
    if (TutorialCreatorPalette* p = palette.get()) {
      p->ToggleLivingRoomCategoryInput(true);
      Listen(p->OnLivingRoomCategorySelected, p, [this] { IsPerformed = true; });
    }
  });
}

void LivingRoomCategorTapAction::ExitEvent() {
  RemoveSubscriptions();
  HideGuides();
  if (TutorialCreatorPalette* p = palette.get()) p->ToggleLivingRoomCategoryInput(false);
  // The dustbin stays out of the way until the trash step.
  Core::InteractiveSystem* room = Room();
  // Detaching the trash from its system is undone by ChairDragToTrashAction::InitEvent, which
  // passes the room back to SetISystem. Without a room, a creator handler or a trash object this
  // does nothing.
  if (auto* build = room ? room->Handler<CreatorSystemHandler>() : nullptr)
    if (IETrash* trash = build->trash.get()) trash->SetISystem(nullptr);
}

void ChairCategoryTapAction::InitEvent() {
  TutorialCreatorPalette* p = palette.get();
  PointAt(p ? p->chairBtnTransform.get() : nullptr, false, false, [this] {
    if (TutorialCreatorPalette* p = palette.get()) {
      p->ToggleChairCategoryInput(true);
      Listen(p->OnChairSubCategorySelected, p, [this] { IsPerformed = true; });
    }
  });
}

void ChairCategoryTapAction::ExitEvent() {
  RemoveSubscriptions();
  HideGuides();
  if (TutorialCreatorPalette* p = palette.get()) p->ToggleChairCategoryInput(false);
}

// --- the character palette --------------------------------------------------------------

void CharacterPaletteToggleAction::InitEvent() {
  // The anchor is the toggle button's sprite transform, reached through three links that may each
  // be null; any gap leaves the anchor null.
  TutorialSystem* s = System();
  TutorialCharacterPalette* p = s ? s->characterPalette.get() : nullptr;
  engine::SpriteRenderer* button = p ? p->toggleButton.get() : nullptr;
  PointAt(button ? button->transform() : nullptr, false, false, [this] {
    TutorialSystem* s = System();
    // System and palette are looked up afresh, because either may have changed between InitEvent
    // and this callback.
    if (TutorialCharacterPalette* p = s ? s->characterPalette.get() : nullptr) {
      p->TogglePaletteButtonInputAction(true);
      Listen(p->togglePaletteEventCallback, p, [this] { IsPerformed = true; });
    }
  });
}

void CharacterPaletteToggleAction::ExitEvent() {
  RemoveSubscriptions();
  HideGuides();
  TutorialSystem* s = System();
  if (TutorialCharacterPalette* p = s ? s->characterPalette.get() : nullptr) p->TogglePaletteButtonInputAction(false);
}

}  // namespace Game::Tutorial
