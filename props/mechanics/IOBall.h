#pragma once
// A ball. Walls start it bouncing instead of letting it fall; the bounce is a
// position-based integration between a floor line, a ceiling and two side
// limits, kept going at every physics step until the ball is grabbed.
#include "engine/ui/Signal.h"
#include "objects/IOSimple.h"

namespace Game::inline Props {

class IOBall : public IOSimple {
  ENGINE_COMPONENT(IOBall)
 public:
  // Authored: per physics step, without a time factor.
  float gravity = -0.01f;
  float friction = 0.01f;
  float elasticity = 0.7f;

  engine::Vector3 newPosition;
  engine::Vector3 oldPosition;
  // The last move of the ball: the starting velocity of a bounce.
  engine::Vector3 direction;
  bool simulate = false;
  float groundLevel = 0;
  float ceilingHeight = 0;
  float leftLimit = 0;
  float rightLimit = 0;
  // Half the main collider's size.
  engine::Vector2 colliderSize;
  // Raised at every floor contact.
  engine::Signal<> OnGroundHit;

  bool IsBall() const override { return true; }
  void Init() override;
  IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  void OnMoved(engine::Vector2 moveVector) override;
  // A boundary of 0 means "the camera's reach on that side".
  void SetUpSimulation(float ground, float zOrder, float leftBoundary, float rightBoundary);
  bool FallFromWall(float ground, float zOrder) override {
    SetUpSimulation(ground, zOrder, 0, 0);
    return true;
  }
  // Bounces from the floor line and depth it is given (a ball leaving the
  // hoop: the game's floor and rest depth), between the camera-wide walls.
  void Bounce(float ground, float zOrder);
  void BounceOut(float ground, float zOrder) override { Bounce(ground, zOrder); }
  void FixedUpdate() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props