#pragma once
// The tutorial's paper sample: says when it is let go over a wall (a wall
// paper) or a floor (a floor paper); anywhere else it says nothing.
#include "creators/scene/IOCustomBgPaper.h"
#include "engine/ui/Signal.h"

namespace Game::inline Tutorial {

class IOTutorialBgPaper : public IOCustomBgPaper {
  ENGINE_COMPONENT(IOTutorialBgPaper)
 public:
  engine::Signal<Core::IObject*> OnHandledByWallCallback, OnHandledByFloorCallback;
  void OnReleased() override;
};

}  // namespace Game::Tutorial