/*
 * Lays children out in a line, with one algorithm for rows and columns. Each axis is handled on
 * its own: along the line sizes add up and spare space is shared, while across it each child is
 * fitted separately. ChildSizes feeds both the totals reported to the parent and the placement, so
 * the two agree. SetLayout reads the rect's current size, which must be set before it runs.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/LayoutDirty.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  if (control) {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    // An uncontrolled child keeps its own size, so minimum and preferred are the same.
    min = preferred = detail::Axis(child->sizeDelta(), axis);
    flexible = 0;
  }
  // Forced expansion gives a weight of at least 1 even to an uncontrolled child; its slot then
  // grows while the child keeps its size.
  if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis, float& min, float& preferred,
                                                           float& flexible) const {
  const float pad = static_cast<float>(PaddingOnAxis(axis));
  // True when this axis is not the one the children follow: the x axis of a column or the y axis
  // of a row.
  const bool across = vertical_ != (axis == 1);
  min = preferred = pad;
  flexible = 0;
  const auto children = rectChildren();
  for (RectTransform* c : children) {
    float mn, pr, fl;
    ChildSizes(c, axis, mn, pr, fl);
    if (across) {
      // Across the line the largest child decides, with padding added to each candidate.
      min = std::max(min, mn + pad);
      preferred = std::max(preferred, pr + pad);
      flexible = std::max(flexible, fl);
    } else {
      min += mn + spacing;
      preferred += pr + spacing;
      flexible += fl;
    }
  }
  if (!across && !children.empty()) {
    // The loop added a gap after every child, so the last one is taken off. Three children of 50
    // with gaps of 10 and padding 20 give 190.
    min -= spacing;
    preferred -= spacing;
  }
  preferred = std::max(preferred, min);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const float size = detail::Axis(rt->rect().size(), axis);
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool across = vertical_ != (axis == 1);
  auto children = rectChildren();
  // This reverses a local copy; the group's own child list keeps its order.
  if (reverseArrangement) std::reverse(children.begin(), children.end());

  if (across) {
    const float inner = size - PaddingOnAxis(axis);
    for (RectTransform* c : children) {
      float mn, pr, fl;
      ChildSizes(c, axis, mn, pr, fl);
      // With size 200, inner 180, minimum 50 and preferred 80, a rigid child gets 80 and a
      // flexible one 180. A child never goes below its minimum, even if it then overflows.
      const float required = std::clamp(inner, mn, fl > 0 ? std::max(mn, size) : pr);
      const float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(c, axis, start, required);
      } else {
        const float inCell = (required - detail::Axis(c->sizeDelta(), axis)) * alignment;
        SetChildAlongAxis(c, axis, start + inCell);
      }
    }
    return;
  }

  float totalMin, totalPreferred, totalFlexible;
  CalculateLayoutInput(axis, totalMin, totalPreferred, totalFlexible);
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexMultiplier = 0;
  const float surplus = size - totalPreferred;
  if (surplus > 0) {
    // With no flexible child the whole block is aligned instead. The total includes padding, which
    // is taken off because GetStartOffset is given the content size alone.
    if (totalFlexible == 0) pos = GetStartOffset(axis, totalPreferred - PaddingOnAxis(axis));
    else flexMultiplier = surplus / totalFlexible;
  }
  // Between the minimum and preferred totals, children shrink together.
  const float minMaxLerp =
      totalMin != totalPreferred ? Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.0f;
  for (RectTransform* c : children) {
    float mn, pr, fl;
    ChildSizes(c, axis, mn, pr, fl);
    // With totals of 100 to 200 and a size of 150, the blend is 0.5, so a child of 20 to 60 gets
    // 40. Below the total minimum children stay at their minimums and overflow. Flexible shares
    // are added only when there is a surplus: 100 spare over a total weight of 2 gives 50 per
    // unit.
    const float childSize = Mathf::Lerp(mn, pr, minMaxLerp) + fl * flexMultiplier;
    if (control) {
      SetChildAlongAxis(c, axis, pos, childSize);
    } else {
      const float inCell = (childSize - detail::Axis(c->sizeDelta(), axis)) * alignment;
      SetChildAlongAxis(c, axis, pos + inCell);
    }
    // The position moves on by the slot size, not the child's own, so uncontrolled children stay
    // within their slots.
    pos += childSize + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::SerializeFields(Fields& f) {
  LayoutGroup::SerializeFields(f);
  f("spacing", spacing);
  f("childForceExpandWidth", childForceExpandWidth);
  f("childForceExpandHeight", childForceExpandHeight);
  f("childControlWidth", childControlWidth);
  f("childControlHeight", childControlHeight);
  f("reverseArrangement", reverseArrangement);
}

}  // namespace engine
