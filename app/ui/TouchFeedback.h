#pragma once
// Darkens a sprite while it is pressed.
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline App {

class TouchFeedback : public engine::Component {
  ENGINE_COMPONENT(TouchFeedback)
 public:
  // Half brightness.
  static void OnButtonDown(engine::SpriteRenderer* spriteRenderer);
  // Back to white.
  static void OnButtonUp(engine::SpriteRenderer* spriteRenderer);
};

}  // namespace Game::App