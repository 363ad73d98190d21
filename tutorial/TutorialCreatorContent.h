#pragma once
// The tutorial palette's grid: a tap on a thumbnail makes nothing, the grid
// does not follow the finger (only the fling on release moves it), and a
// pull of 1.2 to the left makes the item. A table, chair or paper made while
// a drag step runs is hooked to that step, so its drop completes it.
#include "creators/scene/CreatorContent.h"

namespace Game::inline Tutorial {

class TutorialCreatorContent : public CreatorContent {
  ENGINE_COMPONENT(TutorialCreatorContent)
 public:
  Core::IObject* OnTap(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
};

}  // namespace Game::Tutorial