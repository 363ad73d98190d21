#pragma once
// The tutorial's building: a scene selection item like any other. It lives
// with its base in the shell (the item edits buildings through the shell's
// screens), not with the tutorial system, which never needs it.
#include "app/navigation/SceneSelectionItem.h"

namespace Game::inline App {

class TutorialSceneSelectionItem : public SceneSelectionItem {
  ENGINE_COMPONENT(TutorialSceneSelectionItem)
};

}  // namespace Game::App