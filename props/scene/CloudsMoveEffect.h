#pragma once
// Clouds drifting across a scene, each at its own speed; one that leaves
// the view on one side comes back 4 units beyond the other side.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Game::inline Props {

class CloudsMoveEffect : public engine::Component {
  ENGINE_COMPONENT(CloudsMoveEffect)
 public:
  // World units beyond the view's edge where clouds wrap.
  static constexpr float kMargin = 4.0f;

  std::vector<engine::Ref<engine::Transform>> cloudsTransforms;
  bool moveLeftDir = true;
  // Lowest and highest speed, world units per second.
  engine::Vector2 speedRange{0.2f, 0.6f};

  // --- state ---
  std::vector<float> moveSpeeds;
  int moveDir = -1;

  void Start() override;
  void Update() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props