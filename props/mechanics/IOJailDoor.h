#pragma once
// A door raised and lowered by turning its wheel: turning anticlockwise
// lifts it (up to `upYPosition`), clockwise lets it down to where it started;
// at either end the wheel turns only the other way. What is dropped onto the
// door from above lands in front of it.
#include "core/IObject.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Props {

class RotatingWheel;

class IOJailDoor : public Core::IObject {
  ENGINE_COMPONENT(IOJailDoor)
 public:
  static constexpr float kSmoothTime = 0.175f;

  // --- authored ---
  engine::Ref<RotatingWheel> rotatingWheel;
  // The rope, whose picture scrolls as the door moves ("_MainTex_Offset" in its property block).
  engine::Ref<engine::SpriteRenderer> ropeRenderer;
  float moveSpeed = 0.25f;  // local units of lift per radian of wheel turn
  float upYPosition = 0;
  engine::Ref<engine::Transform> rope;
  engine::Ref<engine::BoxCollider2D> obstructCollider;

  engine::Vector3 currVel;
  engine::Vector3 newPosition;
  float downYPosition = 0;
  float ropeOffset = 0;

  void Init() override;
  void JailMovement(int dir, float deltaAngle);
  bool OnObstructInteractee(Core::IObject* interactee) override;
  void IUpdate() override;
  IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props