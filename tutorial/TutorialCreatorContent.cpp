/*
 * Turns a drag on a palette thumbnail into a new object in the room and hands the finger over to
 * it. While a drag step is running, the new object's drop signal is connected to that step and
 * tables and chairs are also recorded in the tutorial system. With another step, or none, the
 * object is still made but not connected.
 */
#include "tutorial/TutorialCreatorContent.h"

#include "tutorial/DragEntityTutorialAction.h"
#include "tutorial/IOTutorialBgPaper.h"
#include "tutorial/IOTutorialWrapper.h"
#include "tutorial/TutorialSystem.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/SceneCreatorPalette.h"

namespace Game::inline Tutorial {

Core::IObject* TutorialCreatorContent::OnTap(engine::Vector2 worldPoint, int) {
  PaletteWrapper* w = WrapperAt(worldPoint);
  return w ? w->loadedObject.get() : nullptr;
}

Core::IObject* TutorialCreatorContent::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  if (pointerId != dragPointerId) return nullptr;
  Core::InteractiveSystem* room = room_.get();
  if (!dragWrapper || !room || dragStart.x - worldPoint.x < -DRAG_THRESHOLD) {
    // No item is made on this move: only the touch position is updated, and the palette keeps the
    // finger. Despite their names, both fields hold LocalY values.
    lastTouchX = currentTouchX;
    currentTouchX = LocalY(worldPoint);
    return palette;
  }
  PaletteWrapper* w = dragWrapper;
  // The drag state is cleared before the instance is made, so one drag makes at most one object,
  // even when GetNewInstance returns null.
  dragPointerId = EMPTY;
  dragWrapper = nullptr;
  Core::IObject* made = w->GetNewInstance(room->transform(), {worldPoint.x, worldPoint.y, 0});
  if (!made) return palette;
  TutorialSystem* system = TutorialSystem::Instance();
  if (auto* step = system ? dynamic_cast<DragEntityTutorialAction*>(system->CurrentTutorialAction()) : nullptr) {
    if (auto* table = dynamic_cast<IOTutorialTableWrapper*>(made)) {
      step->Follow(table->tutorialTablePointerUpCallback, table);
      system->table = table;
    } else if (auto* chair = dynamic_cast<IOTutorialChairWrapper*>(made)) {
      step->Follow(chair->tutorialChairPointerUpCallback, chair);
      system->chair = chair;
    } else if (auto* paper = dynamic_cast<IOTutorialBgPaper*>(made)) {
      if (paper->BackgroundPaperType() == IOCustomBgPaper::BgPaperType::WallPaper)
        step->Follow(paper->OnHandledByWallCallback, paper);
      else if (paper->BackgroundPaperType() == IOCustomBgPaper::BgPaperType::FloorPaper)
        step->Follow(paper->OnHandledByFloorCallback, paper);
    }
  }
  // The object becomes the room's selection, which is what the steps' Holding test reads, and then
  // gets the pointer-down it missed. The step was connected above, so it is already listening when
  // the object is released.
  room->selectedIObject = made;
  return made->OnPointerDown(worldPoint, pointerId);
}

}  // namespace Game::Tutorial
