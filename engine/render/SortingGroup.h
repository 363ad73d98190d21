#pragma once
// Makes the renderers below this object sort as one item, placed by the
// group's own sorting layer and order; inside, they sort among themselves.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class SortingGroup : public Component {
  ENGINE_COMPONENT(SortingGroup)
 public:
  SortingGroup();
  ~SortingGroup() override;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(const std::string& name) {
    sortingLayerName_ = name;
    layerVersion_ = 0;
  }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // The sorting layer's place in the order (kept until either changes).
  int sortingLayerIndex() const;

  void SerializeFields(Fields& f) override;

  // Grows whenever a group is made or destroyed: renderers keep the groups
  // above them until this or the hierarchy changes.
  static unsigned populationVersion();

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  mutable int layerIndex_ = 0;
  mutable unsigned layerVersion_ = 0;  // SortingLayers::version() of layerIndex_; 0: none yet
};

}  // namespace engine
