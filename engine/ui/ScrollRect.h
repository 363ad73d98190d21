#pragma once
// Drag to move `content` inside `viewport` (this object's rect by default).
// Elastic movement lets the content be pulled past its edges and springs it
// back (elasticity is the spring's time); inertia keeps it gliding after a
// release, slowing by decelerationRate per second.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Signal.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENGINE_COMPONENT(ScrollRect)
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const;
  void SetContent(RectTransform* rt);
  RectTransform* viewport() const;
  void SetViewport(RectTransform* rt);

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // 0..1 per axis: 0 shows the left / bottom end of the content.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v);

  Signal<Vector2> onValueChanged;

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;
  void SerializeFields(Fields& f) override;

 private:
  struct Box {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  RectTransform* View() const;
  Box ViewBounds() const;
  Box ContentBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentPosition(Vector2 p);
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(float v, int axis);
  bool LocalPointer(Vector2 screen, Vector2& out) const;

  Ref<RectTransform> content_, viewport_;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_, contentStart_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace engine
