#pragma once
// A lamp hanging on a chain of bodies: pressed, the chain comes loose and the
// lamp follows the finger; let go, the chain stays where it is and the lamp
// swings down under its own weight.
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace engine {
class Camera;
class Rigidbody2D;
}  // namespace engine

namespace Game::inline Props {

class DragLamp : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_COMPONENT(DragLamp)
 public:
  // --- authored ---
  std::vector<engine::Ref<engine::Rigidbody2D>> allRigidbody2Ds;  // the chain
  engine::Ref<engine::Rigidbody2D> rb;                            // the lamp
  engine::Ref<engine::Camera> cam;

  bool dragging = false;
  // Screen point of the pointer holding the lamp (pixels).
  engine::Vector2 pointer;

  void Start() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void SetChainKinematic(bool on);
  bool wasPressed_ = false;
};

}  // namespace Game::Props