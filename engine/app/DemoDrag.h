#pragma once
// A sprite the pointer can pick up and move: the demo scene's proof that
// input, physics hit tests, cameras and rendering fit together.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class DemoDrag : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
  ENGINE_COMPONENT(DemoDrag)
 public:
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void SerializeFields(Fields& f) override;

  float liftScale = 1.1f;  // grows a little while held
  bool held() const { return held_; }

 private:
  Vector3 WorldAt(Vector2 screen) const;
  bool held_ = false;
  Vector3 grabOffset_;
  Vector3 restScale_{1, 1, 1};
};

}  // namespace engine
