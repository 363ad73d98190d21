/*
 * Caches where a group's sorting layer stands in the order, and counts groups made and destroyed
 * so that others can notice a change.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/SortingLayers.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
unsigned g_population = 0;
}

SortingGroup::SortingGroup() { ++g_population; }
// Counts up here too: counting down could bring back a value already seen and hide the change.
SortingGroup::~SortingGroup() { ++g_population; }

unsigned SortingGroup::populationVersion() { return g_population; }

int SortingGroup::sortingLayerIndex() const {
  if (layerVersion_ != SortingLayers::version()) {
    layerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
    layerVersion_ = SortingLayers::version();
  }
  return layerIndex_;
}

void SortingGroup::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f("sortingLayerName", sortingLayerName_);
  f("sortingOrder", sortingOrder_);
  // Reading may replace the name, so 0 forces a new lookup.
  if (f.reading()) layerVersion_ = 0;
}

}  // namespace engine
