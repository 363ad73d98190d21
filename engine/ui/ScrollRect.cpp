/*
 * Moves a content rect inside a view by dragging, gliding and springing back. Drag events set the
 * position directly from the pointer, while LateUpdate measures the speed during a drag and uses
 * it after release. Both ask CalculateOffset how far the content has left its edges. LateUpdate
 * also compares positions between frames, so onValueChanged reports movement whatever caused it.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/scene/EnumField.h"
#include "engine/ui/detail/LayoutDirty.h"

namespace engine {

namespace {
constexpr const char* kMovementNames[] = {"Unrestricted", "Elastic", "Clamped"};

// How far content pulled `over` past its edge actually moves: less and less.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // Approaches viewSize without reaching it. For over = 100 and a view of 400: 100 * 0.55 / 400 =
  // 0.1375, and (1 - 1 / 1.1375) * 400 is about 48.
  return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}
}  // namespace

RectTransform* ScrollRect::content() const { return content_.get(); }
void ScrollRect::SetContent(RectTransform* rt) { content_ = rt; }
RectTransform* ScrollRect::viewport() const { return viewport_.get(); }
void ScrollRect::SetViewport(RectTransform* rt) { viewport_ = rt; }

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport_.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Box ScrollRect::ViewBounds() const {
  RectTransform* v = View();
  if (!v) return {};
  const Rect r = v->rect();
  return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

// The content's corners in the view's space; content smaller than the view
// counts as view-sized, placed by its pivot.
ScrollRect::Box ScrollRect::ContentBounds() const {
  RectTransform* c = content_.get();
  RectTransform* v = View();
  if (!c || !v) return {};
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  const float inf = std::numeric_limits<float>::infinity();
  // Starts inside out so that the first corner sets both ends.
  Box b{{inf, inf}, {-inf, -inf}};
  for (auto& w : corners) {
    const Vector3 p = v->InverseTransformPoint(w);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  const Box view = ViewBounds();
  Vector2 size = b.size(), center = (b.min + b.max) * 0.5f;
  const Vector2 excess = view.size() - size;
  const Vector2 pivot = c->pivot();
  if (excess.x > 0) {
    // Grows the box away from the pivot side. On y, content 100 high with pivot 1 in a view of 300
    // has its centre lowered by 200 * 0.5 = 100, so its top edge stays where it was.
    center.x -= excess.x * (pivot.x - 0.5f);
    size.x = view.size().x;
  }
  if (excess.y > 0) {
    center.y -= excess.y * (pivot.y - 0.5f);
    size.y = view.size().y;
  }
  return {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that brings the content back to the view's edge after moving by delta, or
// zero if no gap would open. Axes with scrolling off are skipped.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Box view = ViewBounds();
  Box c = ContentBounds();
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    const float mn = detail::Axis(c.min, a) + detail::Axis(delta, a);
    const float mx = detail::Axis(c.max, a) + detail::Axis(delta, a);
    const float minOffset = detail::Axis(view.min, a) - mn;
    const float maxOffset = detail::Axis(view.max, a) - mx;
    // With a view of 0 to 100 and content from -50 to 150, a delta of 60 puts the start at 10 and
    // gives -10. Both gaps cannot be open at once, because ContentBounds is at least as large as
    // the view.
    if (minOffset < -0.001f) detail::Axis(offset, a) = minOffset;
    else if (maxOffset > 0.001f) detail::Axis(offset, a) = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
  RectTransform* c = content_.get();
  if (!c) return;
  const Vector2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) c->SetAnchoredPosition(p);
}

bool ScrollRect::LocalPointer(Vector2 screen, Vector2& out) const {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(View(), screen, out);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content_ || !isActiveAndEnabled()) return;
  // From where the press began, so the content stays under the finger even
  // when a drag threshold delayed the start.
  if (!LocalPointer(e.pressPosition, pointerStart_)) return;
  contentStart_ = content_->anchoredPosition();
  // Catching gliding content stops it.
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = content_.get();
  if (!dragging_ || !c || !isActiveAndEnabled()) return;
  Vector2 local;
  if (!LocalPointer(e.position, local)) return;
  // Measured from the start of the drag, not from the last event, so edge corrections do not add
  // up.
  Vector2 pos = contentStart_ + (local - pointerStart_);
  const Vector2 offset = CalculateOffset(pos - c->anchoredPosition());
  // Goes fully back to the edge first; Elastic then gives part of the overshoot back. An offset of
  // -100 in a view of 400 leaves the content about 48 past the edge.
  pos += offset;
  if (movementType == MovementType::Elastic) {
    const Vector2 view = ViewBounds().size();
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.x);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.y);
  }
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  // Unscaled time keeps scrolling independent of the game's time scale.
  const float dt = Time::unscaledDeltaTime();
  if (dt > 0.0f) {
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
      Vector2 pos = c->anchoredPosition();
      for (int a = 0; a < 2; ++a) {
        float& v = detail::Axis(velocity_, a);
        float& p = detail::Axis(pos, a);
        const float off = detail::Axis(offset, a);
        if (movementType == MovementType::Elastic && off != 0.0f) {
          // The target p + off is the edge itself, and v carries the speed left from the drag into
          // the spring.
          p = Mathf::SmoothDamp(p, p + off, v, elasticity, std::numeric_limits<float>::infinity(), dt);
          if (std::fabs(v) < 1.0f) v = 0.0f;
        } else if (inertia) {
          // decelerationRate is the share of speed left after one second, whatever the frame rate:
          // at 0.25, half a second leaves half.
          v *= std::pow(decelerationRate, dt);
          // Without this cut-off the speed would shrink for a long time and the content would keep
          // creeping.
          if (std::fabs(v) < 1.0f) v = 0.0f;
          p += v * dt;
        } else {
          v = 0.0f;
        }
      }
      // Trims the planned step before it is applied, so clamped content does not show a gap.
      if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
      SetContentPosition(pos);
    }
    if (dragging_ && inertia && hasPrev_) {
      const Vector2 now = (c->anchoredPosition() - prevPosition_) / dt;
      // Blends towards the current speed instead of replacing it: at dt = 0.02 the weight is 0.2.
      // Holding the pointer still therefore bleeds the speed off before release.
      velocity_ = Vector2::Lerp(velocity_, now, dt * 10.0f);
    }
  }
  const Vector2 cur = c->anchoredPosition();
  if (!hasPrev_ || cur != prevPosition_) {
    // The first pass just records a position, so there is no signal for it.
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    // Updated after the speed calculation above, which needs the previous frame's position.
    prevPosition_ = cur;
    hasPrev_ = true;
  }
}

float ScrollRect::NormalizedOnAxis(int a) const {
  const Box view = ViewBounds(), c = ContentBounds();
  const float hidden = detail::Axis(c.size(), a) - detail::Axis(view.size(), a);
  // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
  if (hidden <= 0.0f) return detail::Axis(view.min, a) > detail::Axis(c.min, a) ? 1.0f : 0.0f;
  // 0 shows the left or bottom end, 1 the right or top. With 200 hidden and the content starting
  // 50 before the view, the result is 0.25.
  return (detail::Axis(view.min, a) - detail::Axis(c.min, a)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int a) {
  RectTransform* c = content_.get();
  if (!c) return;
  const Box view = ViewBounds(), cb = ContentBounds();
  const float hidden = detail::Axis(cb.size(), a) - detail::Axis(view.size(), a);
  // Inverse of NormalizedOnAxis: finds where the content's start must lie, then shifts by the
  // difference.
  const float targetMin = detail::Axis(view.min, a) - value * hidden;
  Vector2 pos = c->anchoredPosition();
  const float d = targetMin - detail::Axis(cb.min, a);
  if (std::fabs(d) <= 0.01f) return;
  detail::Axis(pos, a) += d;
  // Bypasses SetContentPosition, so code can also move an axis whose scrolling is off.
  c->SetAnchoredPosition(pos);
  velocity_ = {};
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedOnAxis(p.x, 0);
  SetNormalizedOnAxis(p.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

// Stores settings and references; drag and speed are left out, and the scroll position is saved
// with the content's own transform.
void ScrollRect::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f.ref("content", content_);
  f.ref("viewport", viewport_);
  f("horizontal", horizontal);
  f("vertical", vertical);
  detail::EnumField(f, "movementType", movementType, kMovementNames);
  f("elasticity", elasticity);
  f("inertia", inertia);
  f("decelerationRate", decelerationRate);
}

}  // namespace engine
