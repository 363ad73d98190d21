#pragma once
// A value between minValue and maxValue set by pressing or dragging along
// the slider. fillRect stretches from the start to the value; handleRect
// sits at the value. Both should be children of rects spanning the track.
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
  ENGINE_COMPONENT(Slider)
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return min_; }
  void SetMinValue(float v);
  float maxValue() const { return max_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 between min and max.
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);

  RectTransform* fillRect() const;
  void SetFillRect(RectTransform* rt);
  RectTransform* handleRect() const;
  void SetHandleRect(RectTransform* rt);

  Signal<float> onValueChanged;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEnable() override;
  void SerializeFields(Fields& f) override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(Vector2 screen);
  int axis() const { return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_, handleRect_;
};

}  // namespace engine
