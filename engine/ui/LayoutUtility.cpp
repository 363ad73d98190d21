/*
 * Answers size queries by running Compute for one axis and returning one of its three results.
 * Nothing is cached, so each query looks at the components again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/input/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/LayoutDirty.h"

namespace engine {

namespace {

struct Sizes {
  float min = 0, preferred = 0, flexible = 0;
};

template <class T>
T* FirstListening(const SceneObject* o) {
  for (T* c : o->GetComponents<T>())
    if (ExecuteEvents::Listening(c)) return c;
  return nullptr;
}

Sizes Compute(const RectTransform* rt, int axis) {
  Sizes s;
  if (!rt) return s;
  const SceneObject* o = rt->gameObject();
  // A listening group wins over a graphic on the same object, whose content size is then not asked
  // for.
  if (LayoutGroup* g = FirstListening<LayoutGroup>(o)) {
    g->CalculateLayoutInput(axis, s.min, s.preferred, s.flexible);
  } else if (Graphic* gr = FirstListening<Graphic>(o)) {
    Vector2 p;
    // A graphic supplies just a preferred size; minimum and flexible stay 0 unless an element sets
    // them.
    if (gr->GetPreferredSize(p)) s.preferred = detail::Axis(p, axis);
  }
  if (LayoutElement* e = FirstListening<LayoutElement>(o)) {
    const float mn = axis == 0 ? e->minWidth : e->minHeight;
    const float pr = axis == 0 ? e->preferredWidth : e->preferredHeight;
    const float fl = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    // Zero counts as set, so an element can force a size down to 0.
    if (mn >= 0) s.min = mn;
    if (pr >= 0) s.preferred = pr;
    if (fl >= 0) s.flexible = fl;
  }
  // Runs after the overrides: a preferred size of 30 with a minimum of 50 comes out as 50.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

}  // namespace

namespace LayoutUtility {
float GetMinSize(const RectTransform* rt, int axis) { return Compute(rt, axis).min; }
float GetPreferredSize(const RectTransform* rt, int axis) { return Compute(rt, axis).preferred; }
float GetFlexibleSize(const RectTransform* rt, int axis) { return Compute(rt, axis).flexible; }
}  // namespace LayoutUtility

}  // namespace engine
