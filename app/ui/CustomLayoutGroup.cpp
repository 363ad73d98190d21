/*
 * Runs the layout passes one axis at a time and turns the positions that subclasses choose into
 * child anchors, sizes and offsets. The horizontal input pass gathers the participating children
 * into m_RectChildren, so it has to run before any pass that reads that list. Totals stored
 * through SetLayoutInputForAxis are what CalculateLayoutInput reports to a parent. Property
 * changes end in SetDirty, which marks the rect for a rebuild instead of placing children on the
 * spot.
 */
#include "app/ui/CustomLayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Game::inline App {

namespace {
// The reference overload lets callers write one component of a vector by axis index: 0 is x, any
// other value is y.
float& Axis(engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void CustomLayoutGroup::SetChildAlignment(int v) {
  // Out-of-range input is pulled to the nearest anchor, so -1 becomes 0 and 12 becomes 8;
  // GetAlignmentOnAxis relies on this range.
  const auto a = static_cast<engine::TextAnchor>(std::clamp(v, 0, 8));
  if (a == childAlignment) return;
  childAlignment = a;
  SetDirty();
}

bool CustomLayoutGroup::IsRootLayoutGroup() const {
  engine::Transform* parent = transform()->parent();
  return !parent || !parent->gameObject()->GetComponent<engine::LayoutGroup>();
}

void CustomLayoutGroup::CalculateLayoutInputHorizontal() {
  m_RectChildren.clear();
  for (engine::Transform* t : transform()->children()) {
    auto* rt = dynamic_cast<engine::RectTransform*>(t);
    if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
    // A child is left out only when every layout element on it asks to be.
    const auto elements = rt->gameObject()->GetComponents<engine::LayoutElement>();
    const bool take = elements.empty() ||
                      std::any_of(elements.begin(), elements.end(), [](const engine::LayoutElement* e) { return !e->ignoreLayout; });
    if (take) m_RectChildren.push_back(rt);
  }
  // Driven children of both axes share this list, so it is emptied here and not in the vertical
  // pass, which would lose the horizontal entries.
  m_Tracker.clear();
}

void CustomLayoutGroup::CalculateLayoutInput(int axis, float& min, float& preferred, float& flexible) const {
  // Parents ask before this group's own pass has run this frame.
  auto* self = const_cast<CustomLayoutGroup*>(this);
  // The passes rewrite the cached totals and the child list, hence the cast in a const query.
  if (axis == 0) self->CalculateLayoutInputHorizontal();
  else self->CalculateLayoutInputVertical();
  min = GetTotalMinSize(axis);
  preferred = GetTotalPreferredSize(axis);
  flexible = GetTotalFlexibleSize(axis);
}

void CustomLayoutGroup::SetLayout(int axis) {
  if (axis == 0) {
    CalculateLayoutInputHorizontal();
    SetLayoutHorizontal();
  } else {
    CalculateLayoutInputVertical();
    SetLayoutVertical();
  }
}

void CustomLayoutGroup::OnEnable() { SetDirty(); }

void CustomLayoutGroup::OnDisable() {
  m_Tracker.clear();
  // Marks the rect directly, since SetDirty ignores a group that is not active and enabled.
  ++rebuildRequests_;
  engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void CustomLayoutGroup::OnRectTransformDimensionsChange() {
  // A nested group makes no request of its own here, so being resized by its parent's layout does
  // not queue another rebuild.
  if (IsRootLayoutGroup()) SetDirty();
}

void CustomLayoutGroup::SetDirty() {
  if (!isActiveAndEnabled()) return;
  ++rebuildRequests_;
  // A request made during a layout pass lands in the next one anyway: the
  // dirty flag is read again on the next frame.
  engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

float CustomLayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  // Anchors count row by row in a 3 x 3 grid: 5 is column 2, row 1, giving 1.0 across and 0.5
  // down.
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float CustomLayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  engine::RectTransform* rt = rectTransform();
  const float size = rt ? Axis(rt->rect().size(), axis) : 0.0f;
  const float start = axis == 0 ? padLeft : padTop;
  const float pad = axis == 0 ? PadHorizontal() : PadVertical();
  // The alignment shares out the space left over. Width 300, padding 10 + 10, content 200 and
  // alignment 0.5 give 10 + (300 - 220) * 0.5 = 50. Content that is too large makes the surplus
  // negative, which moves a centred start back past the padding.
  return start + (size - (pad + requiredSpaceWithoutPadding)) * GetAlignmentOnAxis(axis);
}

void CustomLayoutGroup::Drive(engine::RectTransform* child) {
  if (std::find(m_Tracker.begin(), m_Tracker.end(), child) == m_Tracker.end()) m_Tracker.push_back(child);
}

void CustomLayoutGroup::SetChildAlongAxis(engine::RectTransform* child, int axis, float pos) {
  SetChildAlongAxisWithScale(child, axis, pos, 1.0f);
}

void CustomLayoutGroup::SetChildAlongAxis(engine::RectTransform* child, int axis, float pos, float size) {
  SetChildAlongAxisWithScale(child, axis, pos, size, 1.0f);
}

void CustomLayoutGroup::SetChildAlongAxisWithScale(engine::RectTransform* child, int axis, float pos, float scaleFactor) {
  if (!child) return;
  SetChildAlongAxisWithScale(child, axis, pos, Axis(child->sizeDelta(), axis), scaleFactor);
}

void CustomLayoutGroup::SetChildAlongAxisWithScale(engine::RectTransform* child, int axis, float pos, float size,
                                                   float scaleFactor) {
  if (!child) return;
  Drive(child);
  // With both anchors on the parent's top left corner, sizeDelta is the child's real size and
  // anchoredPosition is measured from that corner, as the lines below assume.
  child->SetAnchors({0, 1}, {0, 1});
  engine::Vector2 sd = child->sizeDelta();
  Axis(sd, axis) = size;
  child->SetSizeDelta(sd);
  engine::Vector2 ap = child->anchoredPosition();
  const engine::Vector2 pivot = child->pivot();
  // pos is the distance to the child's near edge, while anchoredPosition places its pivot. With
  // pos 20, size 100, pivot 0.5 and scale 1, x becomes 70 and y becomes -70, because y grows
  // upwards.
  Axis(ap, axis) = axis == 0 ? pos + size * pivot.x * scaleFactor : -pos - size * (1.0f - pivot.y) * scaleFactor;
  child->SetAnchoredPosition(ap);
}

void CustomLayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  Axis(m_TotalMinSize, axis) = totalMin;
  Axis(m_TotalPreferredSize, axis) = totalPreferred;
  Axis(m_TotalFlexibleSize, axis) = totalFlexible;
}

void CustomLayoutGroup::SerializeFields(engine::Fields& f) {
  engine::LayoutGroup::SerializeFields(f);
  f("padLeft", padLeft);
  f("padRight", padRight);
  f("padTop", padTop);
  f("padBottom", padBottom);
}

}  // namespace Game::App
