#pragma once
// A magnifying glass: its lens grows when it is picked up and shrinks when it
// is let go; while it is dragged, the lens is kept inside the room even where
// the handle goes past the edge, and the glass never leaves the room's height.
#include "objects/IOSimple.h"

namespace engine {
class BoxCollider2D;
class Camera;
}  // namespace engine

namespace Game::inline Objects {

class IOMagnifyingGlass : public IOSimple {
  ENGINE_COMPONENT(IOMagnifyingGlass)
 public:
  // The room's height below its top at world y 0.
  static constexpr float kRoomDepth = 11.52f;
  static constexpr float kGrowSpeed = 3.0f;
  static constexpr float kShrinkSpeed = 3.5f;
  // Per frame, the share of the way the lens moves back to its rest place.
  static constexpr float kLensReturn = 0.25f;

  // --- authored ---
  engine::Ref<engine::Transform> glassParent;
  engine::Ref<engine::Transform> glassTransform;

  // --- set up at Init ---
  engine::Ref<engine::BoxCollider2D> magnifyingGlassCollider;
  float sceneLeft = 0, sceneRight = 0, sceneTop = 0, sceneBottom = -kRoomDepth;
  engine::Vector3 initialLocalPos;
  engine::Ref<engine::Camera> cam;
  float _topOffset = 0, _bottomOffset = 0;

  void Init() override;
  void IUpdate() override;
  engine::Vector3 OnPositionUpdate(engine::Vector3 p) override;
  void OnSelected() override;
  void OnReleased() override;
  // The lens's world bounds (the glass's own when it has no lens collider).
  engine::Bounds ColliderBounds();
  void SerializeFields(engine::Fields& f) override;

  // The lens scale `p` of the way through a grow (dir 1) or shrink.
  static float LensScale(int dir, float p);

 private:
  engine::Routine ScaleGlass(int dir, float scaleSpeed);
};

}  // namespace Game::Objects