/*
 * Keeps one table from type name to factory, which registration fills and creation looks up.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

#include "engine/core/Component.h"

namespace engine::ComponentRegistry {

namespace {
std::map<std::string, Factory>& Table() {
  static std::map<std::string, Factory> t;
  return t;
}
}  // namespace

// Registering a name again replaces its earlier factory.
void Register(const std::string& typeName, Factory f) { Table()[typeName] = std::move(f); }

std::unique_ptr<Component> Create(const std::string& typeName) {
  auto it = Table().find(typeName);
  return it == Table().end() ? nullptr : it->second();
}

bool IsRegistered(const std::string& typeName) { return Table().count(typeName) > 0; }

// The table is an ordered map, so the names come out sorted.
std::vector<std::string> TypeNames() {
  std::vector<std::string> v;
  for (auto& [k, f] : Table()) v.push_back(k);
  return v;
}

}  // namespace engine::ComponentRegistry
