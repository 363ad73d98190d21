#pragma once
// Background layers that follow the room camera sideways by a share of its
// movement (1 moves with the camera, 0 stays where the camera was at set-up).
// Lives under the room camera; the scrolling layer sets it up and steps it
// after the camera has moved.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Core {

class InteractiveSystem;

class ParallaxEffectController : public engine::Component {
  ENGINE_COMPONENT(ParallaxEffectController)
 public:
  std::vector<engine::Ref<engine::Transform>> layerTransforms;
  // Share of the camera's movement each layer follows, one per layer.
  std::vector<float> parallaxAmount;
  std::vector<float> offset;
  // Per layer: the camera x minus the layer's x at set-up, and the width of
  // the layer's box collider (layers without one have no entry).
  std::vector<float> startXPos, layerWidth;
  engine::Ref<InteractiveSystem> iSystem;

  // Records where every layer starts against the room camera.
  void Init(InteractiveSystem* interactiveSystem);
  // Places the layers for the camera's current x.
  void IUpdate();
  // Layers that move: those with an amount.
  size_t MovingLayers() const;

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Core
