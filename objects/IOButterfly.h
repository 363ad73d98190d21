#pragma once
// A butterfly: it hangs in the air wherever it is let go, at its own depth,
// and while dragged its top leans into the direction of the drag, easing
// back upright afterwards. Only the trash takes it.
#include "objects/IOSimple.h"

namespace Game::inline Objects {

class IOButterfly : public IOSimple {
  ENGINE_COMPONENT(IOButterfly)
 public:
  static constexpr float kElevation = 0.7f;
  // Per frame: how far the tilt target relaxes toward upright, and how far
  // the body follows the target.
  static constexpr float kTiltRelax = 0.1f;
  static constexpr float kTiltFollow = 0.2f;

  // Authored: the depth it always keeps.
  float zPosition = -2.0f;
  engine::Vector2 moveVector;
  engine::Quaternion tiltRotation = engine::Quaternion::identity();

  void Init() override;
  void IUpdate() override;
  void OnMoved(engine::Vector2 move) override;
  void OnReleased() override;
  void SerializeFields(engine::Fields& f) override;

  // The rotation about z that points the sprite's top along `up` (upright
  // for a zero vector).
  static engine::Quaternion UpAlong(engine::Vector2 up);

 protected:
  void KeepDepth();
};

}  // namespace Game::Objects