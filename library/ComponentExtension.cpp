/*
 * Builds a component's dotted hierarchy path by walking up its parent transforms and putting each
 * ancestor's name in front.
 */
#include "library/ComponentExtension.h"

#include "engine/core/Component.h"

namespace Library {

std::string ComponentExtension::GetAnalyticsName(const engine::Component* component) {
  if (!component) return "";
  std::string name = component->gameObject()->GetName();
  for (engine::Transform* t = component->transform()->parent(); t; t = t->parent())
    name = t->gameObject()->GetName() + "." + name;
  return name;
}

}  // namespace Library
