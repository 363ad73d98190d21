#include "engine/render/SortingGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

void SortingGroup::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f("sortingLayerName", sortingLayerName_);
  f("sortingOrder", sortingOrder_);
}

}  // namespace engine
