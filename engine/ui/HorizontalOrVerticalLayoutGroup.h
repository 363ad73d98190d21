#pragma once
// Children in a row (horizontal) or a column (vertical), `spacing` apart.
// With childControl*, the group sets the children's sizes from their layout
// sizes (minimum, preferred, then flexible shares of what is left); with
// childForceExpand*, every child also takes a share of leftover space.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool reverseArrangement = false;

  void CalculateLayoutInput(int axis, float& min, float& preferred, float& flexible) const override;
  void SetLayout(int axis) override;
  void SerializeFields(Fields& f) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
  bool vertical_;
};

}  // namespace engine
