/*
 * Keeps a value within a range and shows it by moving the anchors of the fill and handle rects. A
 * pointer position becomes a 0..1 fraction of the track, then a value through SetNormalizedValue,
 * and ends in Set, which clamps, stores, redraws and notifies in that order. Enabling and loading
 * clamp value_ directly, so they call no listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/scene/EnumField.h"
#include "engine/ui/detail/LayoutDirty.h"

namespace engine {

namespace {
constexpr const char* kDirectionNames[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
}

float Slider::Clamp(float v) const {
  // The ends are sorted first, so a slider whose min is above its max still clamps.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  v = Clamp(v);
  // Compared after clamping, so dragging beyond an end, or within one whole-number step, doesn't
  // notify again.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  // Set returns early when the value still fits, yet its fraction has changed: raising the max of
  // a 0..10 slider at 5 to 20 moves the handle from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // Equal ends leave no span to divide by, so the slider shows its start.
  if (Mathf::Approximately(min_, max_)) return 0.0f;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t))); }

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

RectTransform* Slider::fillRect() const { return fillRect_.get(); }
RectTransform* Slider::handleRect() const { return handleRect_.get(); }

void Slider::SetFillRect(RectTransform* rt) {
  fillRect_ = rt;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
  handleRect_ = rt;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
    // Reversed directions grow from the far end: at t = 0.25 the fill covers 0.75 to 1. Anchors on
    // the other axis are kept.
    detail::Axis(mn, a) = reversed() ? 1.0f - t : 0.0f;
    detail::Axis(mx, a) = reversed() ? 1.0f : t;
    fill->SetAnchors(mn, mx);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
    detail::Axis(mn, a) = detail::Axis(mx, a) = reversed() ? 1.0f - t : t;
    handle->SetAnchors(mn, mx);
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  // The track: the handle's or fill's parent rect, else the slider itself.
  RectTransform* track = nullptr;
  if (RectTransform* h = handleRect_.get()) track = h->parentRect();
  if (!track)
    if (RectTransform* f = fillRect_.get()) track = f->parentRect();
  if (!track) track = dynamic_cast<RectTransform*>(transform());
  Vector2 local;
  if (!track || !RectTransformUtility::ScreenPointToLocalPointInRectangle(track, screen, local)) return;
  const Rect r = track->rect();
  const int a = axis();
  const float len = detail::Axis(r.size(), a);
  if (len <= 0.0f) return;
  // Measured from the track's lower edge on this axis: with r.x = -100, len = 200 and a local x of
  // -50, t is 0.25, or 0.75 when reversed.
  float t = Mathf::Clamp01((detail::Axis(local, a) - (a == 0 ? r.x : r.y)) / len);
  if (reversed()) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base records the press and tints; the value then jumps to the pointer without waiting for
  // a drag.
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::SerializeFields(Fields& f) {
  Selectable::SerializeFields(f);
  f("minValue", min_);
  f("maxValue", max_);
  f("wholeNumbers", wholeNumbers_);
  f("value", value_);
  detail::EnumField(f, "direction", direction_, kDirectionNames);
  f.ref("fillRect", fillRect_);
  f.ref("handleRect", handleRect_);
  // Clamped last, since the limits and wholeNumbers must be read before the value can be judged.
  if (f.reading()) value_ = Clamp(value_);
}

}  // namespace engine
