#pragma once
// Keeps a screen-space UI rect over a scene object (a label on a building):
// each frame its position becomes the object's screen point, plus an offset
// in world units. Hidden while the object is inactive.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Game::inline App {

class UIFollowWorldObject : public engine::Component {
  ENGINE_COMPONENT(UIFollowWorldObject)
 public:
  engine::Ref<engine::Transform> target;
  // World units from the object's position.
  engine::Vector3 worldOffset;
  // The main camera when unset.
  engine::Ref<engine::Camera> viewCamera;

  // Moves the rect now.
  void Follow();
  void LateUpdate() override { Follow(); }
  void Start() override { Follow(); }
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::App