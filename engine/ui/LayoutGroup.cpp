/*
 * Shared base for layout groups: it picks the children that take part, works out where aligned
 * content starts, and pins a child to the left or top edge at a given distance. Enabling,
 * disabling or loading a group marks the layout dirty instead of placing children on the spot.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/input/ExecuteEvents.h"
#include "engine/scene/Fields.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/EnumField.h"
#include "engine/ui/detail/LayoutDirty.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(t);
    if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
    bool ignore = false;
    // One listening element with ignoreLayout set is enough to leave the child out, even if it has
    // others.
    for (LayoutElement* e : rt->gameObject()->GetComponents<LayoutElement>())
      if (ExecuteEvents::Listening(e) && e->ignoreLayout) ignore = true;
    if (!ignore) out.push_back(rt);
  }
  return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // From the left, or from the top.
  return axis == 0 ? AnchorX(childAlignment) : 1.0f - AnchorY(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  RectTransform* rt = rectTransform();
  const float available = rt ? detail::Axis(rt->rect().size(), axis) : 0.0f;
  // Example: width 200, padding 10 + 10 and content 100 leave a surplus of 80, so centred content
  // starts at 10 + 40 = 50. Content too big for the rect gives a negative surplus, and centring
  // then spills over both ends.
  const float surplus = available - (requiredSpaceWithoutPadding + PaddingOnAxis(axis));
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  // Passes sizeDelta as the size, which equals the real size when the child's anchors meet on this
  // axis.
  SetChildAlongAxis(child, axis, pos, detail::Axis(child->sizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (!child) return;
  // Anchored to the left edge (x) or the top edge (y) of this rect.
  Vector2 amin = child->anchorMin(), amax = child->anchorMax();
  const float edge = axis == 0 ? 0.0f : 1.0f;
  // With both anchors on one edge their span is zero, so the sizeDelta set below is the child's
  // full size.
  detail::Axis(amin, axis) = edge;
  detail::Axis(amax, axis) = edge;
  child->SetAnchors(amin, amax);
  Vector2 sd = child->sizeDelta();
  detail::Axis(sd, axis) = size;
  child->SetSizeDelta(sd);
  Vector2 ap = child->anchoredPosition();
  const float p = detail::Axis(child->pivot(), axis);
  // Converts the distance to the near edge into a pivot position. With pos 10, size 40 and pivot
  // 0.5, x becomes 30 and y becomes -30, since y grows upwards from the top anchor.
  detail::Axis(ap, axis) = axis == 0 ? pos + size * p : -pos - size * (1.0f - p);
  child->SetAnchoredPosition(ap);
}

void LayoutGroup::OnEnable() { detail::MarkLayoutDirty(); }
void LayoutGroup::OnDisable() { detail::MarkLayoutDirty(); }

void LayoutGroup::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  // Padding: [left, right, top, bottom] or {"left": .., ...}.
  if (f.writing()) {
    f.node()["padding"] = {padding.left, padding.right, padding.top, padding.bottom};
  } else if (f.has("padding")) {
    const nlohmann::json& j = f.node()["padding"];
    // A value of the wrong type throws; catching it here logs the error and lets the remaining
    // fields load.
    try {
      if (j.is_array() && j.size() == 4) {
        padding = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
      } else if (j.is_object()) {
        // A side missing from the object keeps its current value.
        padding.left = j.value("left", padding.left);
        padding.right = j.value("right", padding.right);
        padding.top = j.value("top", padding.top);
        padding.bottom = j.value("bottom", padding.bottom);
      } else if (j.is_number()) {
        const int v = j.get<int>();
        padding = {v, v, v, v};
      } else {
        LogFieldError("padding", "expected [left, right, top, bottom]");
      }
    } catch (const std::exception& e) {
      LogFieldError("padding", e.what());
    }
  }
  detail::EnumField(f, "childAlignment", childAlignment, kTextAnchorNames);
  if (f.reading()) detail::MarkLayoutDirty();
}

}  // namespace engine
