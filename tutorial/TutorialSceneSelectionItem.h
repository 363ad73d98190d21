#pragma once
// The tutorial's building: a scene selection item like any other.
#include "app/navigation/SceneSelectionItem.h"

namespace Game {

class TutorialSceneSelectionItem : public SceneSelectionItem {
  ENGINE_COMPONENT(TutorialSceneSelectionItem)
};

}  // namespace Game
