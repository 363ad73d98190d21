#pragma once
// While a BuildScope is alive, new scene objects start dormant (not active in
// the hierarchy) and added components are not woken, so a loader can build a
// whole tree, read every field and resolve references before Awake runs.
namespace engine::detail {
struct BuildScope {
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};
bool IsBuilding();
}  // namespace engine::detail
