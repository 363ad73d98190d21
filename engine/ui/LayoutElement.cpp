/*
 * Holds an object's layout overrides and asks for a new layout when it is enabled, disabled or
 * loaded.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/Fields.h"
#include "engine/ui/detail/LayoutDirty.h"

namespace engine {

void LayoutElement::OnEnable() { detail::MarkLayoutDirty(); }
void LayoutElement::OnDisable() { detail::MarkLayoutDirty(); }

void LayoutElement::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f("ignoreLayout", ignoreLayout);
  f("minWidth", minWidth);
  f("minHeight", minHeight);
  f("preferredWidth", preferredWidth);
  f("preferredHeight", preferredHeight);
  f("flexibleWidth", flexibleWidth);
  f("flexibleHeight", flexibleHeight);
  // Writing the fields out changes no size, so just a read needs a new layout.
  if (f.reading()) detail::MarkLayoutDirty();
}

}  // namespace engine
