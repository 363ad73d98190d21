#pragma once
// A limb or body part that leans while its character is dragged. Components
// on the character that implement it are found at the character's set-up.
#include "engine/core/Math.h"

namespace Game::inline Characters {

class CharacterBehaviour;

class ISwayPart {
 public:
  virtual ~ISwayPart() = default;
  // Takes the resting pose (once, at the character's set-up).
  virtual void Init() {}
  // Leans by `degrees` (positive: counter-clockwise) about the head position.
  virtual void TiltPart(float degrees, engine::Vector3 headWorldPosition) = 0;
};

}  // namespace Game::Characters