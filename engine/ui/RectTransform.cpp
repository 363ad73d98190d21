/*
 * Derives a UI object's local position from its anchors, pivot, anchored position and size delta,
 * measured against the parent's rect. Changes follow one order: SyncFromLocal takes in outside
 * movement under the old values, the new value is stored, and Changed marks the layout dirty and
 * re-places this rect and the rects below it. applied_ remembers the last local x/y, which is how
 * outside moves are noticed.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/detail/LayoutDirty.h"

namespace engine {

std::unique_ptr<Transform> CreateRectTransform() { return std::make_unique<RectTransform>(); }

RectTransform::~RectTransform() = default;

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

// Walks up the parent rects. With a parent 400 wide, anchors 0 and 1 and a sizeDelta of -20, the
// width is 400 * 1 - 20 = 380. Without a parent rect the size is sizeDelta alone.
Vector2 RectTransform::ComputedSize() const {
  Vector2 parentSize;
  if (RectTransform* p = parentRect()) parentSize = p->ComputedSize();
  return Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

// The point in the parent's space that anchored_ is measured from: the spot between the anchors at
// the pivot's fraction. For a parent 400 wide with pivot 0.5, anchors both at 1 give -200 + 400 =
// 200.
Vector2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  const Rect pr = p->rect();
  const Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::SyncFromLocal() const {
  const Vector3 lp = localPosition();
  // An unmoved transform keeps its anchored_ even if the parent was resized, so the next placement
  // follows the parent.
  if (lp.x == applied_.x && lp.y == applied_.y) return;
  // Someone moved the transform itself: the anchored position follows.
  anchored_ = Vector2(lp.x, lp.y) - AnchorReference();
  applied_ = {lp.x, lp.y};
}

void RectTransform::ForceUpdateRectTransforms() {
  SyncFromLocal();
  const Vector2 target = AnchorReference() + anchored_;
  const Vector3 lp = localPosition();
  if (lp.x != target.x || lp.y != target.y) SetLocalPosition({target.x, target.y, lp.z});
  // Recording our own move keeps the next SyncFromLocal from taking it for an outside one.
  applied_ = target;
  for (Transform* c : children())
    if (auto* rt = dynamic_cast<RectTransform*>(c)) rt->ForceUpdateRectTransforms();
}

void RectTransform::Changed() {
  detail::MarkLayoutDirty();
  ForceUpdateRectTransforms();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (v == anchorMin_) return;
  // Must run before the anchor changes, as an outside move has to be measured from the old anchor
  // point.
  SyncFromLocal();
  anchorMin_ = v;
  Changed();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (v == anchorMax_) return;
  SyncFromLocal();
  anchorMax_ = v;
  Changed();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  SyncFromLocal();
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}

void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  SyncFromLocal();
  pivot_ = v;
  Changed();
}

Vector2 RectTransform::anchoredPosition() const {
  SyncFromLocal();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  // Syncs before comparing, or a position left stale by an outside move could match v and the call
  // would do nothing.
  SyncFromLocal();
  if (v == anchored_) return;
  anchored_ = v;
  Changed();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  SyncFromLocal();
  sizeDelta_ = v;
  Changed();
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // Moves the lower-left corner and leaves the upper-right in place. Width 100, pivot 0.5,
  // anchored 0: changing the offset from -50 to -40 gives d = 10, size 90 and anchored 5, so the
  // right side stays at 50.
  const Vector2 d = v - offsetMin();
  SyncFromLocal();
  sizeDelta_ -= d;
  anchored_ += Vector2::Scale(d, Vector2::one() - pivot_);
  Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 d = v - offsetMax();
  SyncFromLocal();
  sizeDelta_ += d;
  // The pivot moves by its share of the growth, which holds the lower-left corner still.
  anchored_ += Vector2::Scale(d, pivot_);
  Changed();
}

Rect RectTransform::rect() const {
  const Vector2 s = ComputedSize();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
  const Rect r = rect();
  out[0] = {r.xMin(), r.yMin(), 0};
  out[1] = {r.xMin(), r.yMax(), 0};
  out[2] = {r.xMax(), r.yMax(), 0};
  out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  GetLocalCorners(out);
  const Matrix4x4& m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

Rect RectTransform::worldRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int a = static_cast<int>(axis);
  Vector2 parentSize;
  if (RectTransform* p = parentRect()) parentSize = p->ComputedSize();
  Vector2 sd = sizeDelta_;
  // ComputedSize solved for sizeDelta: a parent 400 wide, anchors 0 and 1 and a wanted size of 300
  // give -100.
  detail::Axis(sd, a) = size - detail::Axis(parentSize, a) * (detail::Axis(anchorMax_, a) - detail::Axis(anchorMin_, a));
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  SyncFromLocal();
  const float anchor = fromEnd ? 1.0f : 0.0f;
  detail::Axis(anchorMin_, a) = anchor;
  detail::Axis(anchorMax_, a) = anchor;
  detail::Axis(sizeDelta_, a) = size;
  const float p = detail::Axis(pivot_, a);
  // From the right with inset 10, size 100 and pivot 0.5 this is -10 - 50 = -60; from the left it
  // is 60.
  detail::Axis(anchored_, a) = fromEnd ? -inset - size * (1.0f - p) : inset + size * p;
  Changed();
}

void RectTransform::SerializeFields(Fields& f) {
  Transform::SerializeFields(f);
  Vector2 amin = anchorMin_, amax = anchorMax_, pv = pivot_, sd = sizeDelta_;
  Vector2 ap = anchoredPosition();
  f("anchorMin", amin);
  f("anchorMax", amax);
  f("pivot", pv);
  f("anchoredPosition", ap);
  f("sizeDelta", sd);
  if (!f.reading()) return;
  // Stored directly because each setter would re-place the rect, and so move it, while half the
  // values were still old.
  anchorMin_ = amin;
  anchorMax_ = amax;
  pivot_ = pv;
  sizeDelta_ = sd;
  // Without an anchored position, the local position the base just read
  // places the rect.
  const Vector3 lp = localPosition();
  anchored_ = f.has("anchoredPosition") ? ap : Vector2(lp.x, lp.y) - AnchorReference();
  // Matches the local position just read, so the sync inside Changed does not overwrite anchored_.
  applied_ = {lp.x, lp.y};
  Changed();
  // Offsets come last, as they adjust the size and position loaded above.
  if (f.has("offsetMin")) {
    Vector2 v;
    f("offsetMin", v);
    SetOffsetMin(v);
  }
  if (f.has("offsetMax")) {
    Vector2 v;
    f("offsetMax", v);
    SetOffsetMax(v);
  }
}

}  // namespace engine
