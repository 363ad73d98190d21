#pragma once
// A body piece that sways while its character is dragged: it swings about
// its parent's origin by the drag's angle, scaled by rotationMultiplier.
#include "engine/core/Component.h"
#include "characters/ISwayPart.h"
#include "engine/core/Math.h"

namespace Game::inline Characters {

class BodyPart : public engine::Component, public ISwayPart {
  ENGINE_COMPONENT(BodyPart)
 public:
  float rotationMultiplier = 1;
  // The resting local position, taken by Init.
  engine::Vector3 startPos{0, 0, 0};

  // Takes the resting pose; the character calls it once it is set up.
  void Init() override;
  // Swings the piece by `angle` degrees (positive leans it right); an angle
  // of 0 puts it back at rest. The pivot is not used by a body piece.
  void TiltPart(float angle, engine::Vector3 pivot) override;

  // A piece nobody initialises still rests where it was authored.
  void Awake() override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  bool initialised_ = false;
};

}  // namespace Game::Characters