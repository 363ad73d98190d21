#pragma once
// One entry of the thought catalogue: the thought, the picture shown in the
// bubble and the animator state the character plays when it takes it.
#include <memory>
#include <string>

#include "characters/Thought.h"

namespace engine {
class Sprite;
}

namespace Game::inline Characters {

struct ThoughtBubble {
  Thought thoughtType = Thought::AllNormal;
  std::shared_ptr<engine::Sprite> thoughtImage;
  // "" or "none": the thought comes without a body animation.
  std::string animationName;

  bool HasAnimation() const { return !animationName.empty() && animationName != "none"; }
};

}  // namespace Game::Characters