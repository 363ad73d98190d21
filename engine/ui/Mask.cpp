/*
 * Saves and loads the showMaskGraphic setting after the base component's fields.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Fields.h"

namespace engine {

void Mask::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f("showMaskGraphic", showMaskGraphic_);
}

}  // namespace engine
