#pragma once
// The cross-promotion strip. No catalogue is downloaded yet, so the strip is
// left empty and no loading routine runs.
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
class Component;
}

namespace Game {

class MoreAppsThumb {
 public:
  // Fills `content` with the thumbnails. Callers that leave the scene stop
  // moreAppsCoroutine when it is running.
  void DisplayMoreAppsThumb_Scroll(engine::Transform* content, engine::Component* contentCanvas);
  engine::RoutineHandle moreAppsCoroutine;
};

}  // namespace Game
