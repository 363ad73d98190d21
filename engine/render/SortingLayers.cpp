/*
 * Keeps one process-wide list of layer names whose positions give the drawing order. Set()
 * rebuilds the list and moves the version on, which tells holders of an index from IndexOf() to
 * ask again.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/platform/Log.h"

namespace engine::SortingLayers {

namespace {
std::vector<std::string>& Order() {
  static std::vector<std::string> names{"Default", "Layer_NoLighting"};
  return names;
}
// Starts at 1 because SortingGroup uses 0 for an index not looked up yet.
unsigned g_version = 1;
}  // namespace

unsigned version() { return g_version; }

// The first of several equal names keeps its place: {"A", "B", "A"} becomes {"Default", "A", "B"}.
void Set(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (auto& n : names)
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  if (std::find(out.begin(), out.end(), "Default") == out.end()) out.insert(out.begin(), "Default");
  Order() = out;
  ++g_version;
}

const std::vector<std::string>& Names() { return Order(); }

int IndexOf(const std::string& name) {
  auto& o = Order();
  auto it = std::find(o.begin(), o.end(), name);
  if (it != o.end()) return static_cast<int>(it - o.begin());
  static std::set<std::string> warned;
  if (warned.insert(name).second) Log::Warning("Unknown sorting layer '" + name + "'; drawn as Default");
  // This recursion ends after one step, since both the initial list and Set() guarantee a
  // "Default" entry.
  return IndexOf("Default");
}

bool Exists(const std::string& name) {
  auto& o = Order();
  return std::find(o.begin(), o.end(), name) != o.end();
}

}  // namespace engine::SortingLayers
