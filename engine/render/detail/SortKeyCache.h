#pragma once
// What a camera keeps of each renderer's sort key between frames: the sorting
// groups on its object and those above it (looked up again only when the
// hierarchy or the set of groups changed) and its sorting layer's index.
// Entry i belongs to Renderer::All()[i]. Private to engine/render.
#include <string>
#include <vector>

namespace engine {
class SortingGroup;
}

namespace engine::detail {

struct SortKeyCache {
  // Every group on the object and above it, outermost object first (in
  // component order within one), enabled or not.
  std::vector<SortingGroup*> groups;
  unsigned hierarchy = 0, population = 0;
  bool groupsKnown = false;
  std::string layerName;  // the name `layerIndex` was found for
  int layerIndex = 0;
  unsigned layerVersion = 0;  // SortingLayers::version() then; 0: none yet
};

std::vector<SortKeyCache>& SortKeyCaches();

}  // namespace engine::detail
