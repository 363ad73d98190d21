/*
 * Measures the content on each constrained axis and writes that size to the RectTransform. It does
 * so only when Fit is called; enabling the component just marks the layout dirty.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/Fields.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/EnumField.h"
#include "engine/ui/detail/LayoutDirty.h"

namespace engine {

namespace {
constexpr const char* kFitNames[] = {"Unconstrained", "MinSize", "PreferredSize"};
}

void ContentSizeFitter::Fit() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  // Width is set before height is measured, because a height can depend on it, as with a flexible
  // grid whose row count follows from the rect width.
  for (int axis = 0; axis < 2; ++axis) {
    const FitMode m = axis == 0 ? horizontalFit : verticalFit;
    if (m == FitMode::Unconstrained) continue;
    const float size =
        m == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
  }
}

void ContentSizeFitter::OnEnable() { detail::MarkLayoutDirty(); }

void ContentSizeFitter::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  detail::EnumField(f, "horizontalFit", horizontalFit, kFitNames);
  detail::EnumField(f, "verticalFit", verticalFit, kFitNames);
}

}  // namespace engine
