/*
 * Gives drawable components their shared parts: finding the canvas, hit testing, the final colour
 * and a plain quad as the default drawing. Derived graphics override Draw and GetPreferredSize and
 * reuse DrawColor, so tint and group alpha act alike on them.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UIDraw.h"

namespace engine {

Graphic::~Graphic() = default;

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
  // The search includes this object itself, and skips canvases that fail Listening.
  for (SceneObject* o = gameObject(); o; o = o->ParentObject())
    for (Canvas* c : o->GetComponents<Canvas>())
      if (ExecuteEvents::Listening(c)) return c;
  return nullptr;
}

bool Graphic::Raycast(Vector2 p) const {
  RectTransform* rt = rectTransform();
  if (!rt) return false;
  // The point is taken into the rect's local space at the rect's own depth, so a scaled or rotated
  // rect is tested by its real shape.
  const Vector3 local = rt->InverseTransformPoint(Vector3(p.x, p.y, rt->position().z));
  return rt->rect().Contains({local.x, local.y});
}

// Returning false leaves the output untouched, so callers must check the result before using it.
bool Graphic::GetPreferredSize(Vector2&) const { return false; }

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = color_ * tint_;
  // Group alpha scales only opacity; authored alpha 0.8 in a group at 0.5 draws at 0.4.
  c.a *= groupAlpha;
  return c;
}

void Graphic::Draw(float groupAlpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Vector3 c[4];
  rt->GetWorldCorners(c);
  detail::DrawQuad(nullptr, {}, c, DrawColor(groupAlpha));
}

void Graphic::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f("color", color_);
  f("raycastTarget", raycastTarget_);
}

}  // namespace engine
