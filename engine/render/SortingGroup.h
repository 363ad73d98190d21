#pragma once
// Makes the renderers below this object sort as one item, placed by the
// group's own sorting layer and order; inside, they sort among themselves.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class SortingGroup : public Component {
  ENGINE_COMPONENT(SortingGroup)
 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(const std::string& name) { sortingLayerName_ = name; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  void SerializeFields(Fields& f) override;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
};

}  // namespace engine
