#pragma once
// Creates components by type name and so lets scene files name them. Every
// module registers its component types once at start-up:
//   ComponentRegistry::Register<SpriteRenderer>();
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

namespace ComponentRegistry {
using Factory = std::function<std::unique_ptr<Component>()>;
void Register(const std::string& typeName, Factory f);
template <class T>
void Register() {
  Register(T::kTypeName, [] { return std::unique_ptr<Component>(new T()); });
}
// nullptr when the name is unknown.
std::unique_ptr<Component> Create(const std::string& typeName);
bool IsRegistered(const std::string& typeName);
std::vector<std::string> TypeNames();
}  // namespace ComponentRegistry

}  // namespace engine
