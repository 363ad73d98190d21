#pragma once
// Names for analytics: where in the hierarchy a component sits.
#include <string>

namespace engine {
class Component;
}

namespace Library {

struct ComponentExtension {
  // "Root.Child.Object": the object's name preceded by every ancestor's name.
  // "" for a missing component.
  static std::string GetAnalyticsName(const engine::Component* component);
};

}  // namespace Library
