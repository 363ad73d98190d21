#pragma once
// Plays a click whenever a touch lands on a UI button: the topmost UI element
// under the finger that belongs to a button decides, with the click its
// UIButtonSoundTag names (Default without a tag).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Graphic;
}

namespace Game::inline Foundation {

class UIGlobalSoundListener : public engine::Component {
  ENGINE_COMPONENT(UIGlobalSoundListener)
 public:
  void Update() override;

  // Plays the click for a touch at this screen point.
  static void Check(engine::Vector2 screenPos);
  // Every raycast target under the point, topmost first.
  static std::vector<engine::Graphic*> RaycastUI(engine::Vector2 screenPos);

 private:
  int lastTouchCount_ = 0;
};

}  // namespace Game::Foundation