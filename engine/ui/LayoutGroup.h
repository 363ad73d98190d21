#pragma once
// Base of the components that place and size their children.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Active children that take part (not ignoring layout), in order.
  std::vector<RectTransform*> rectChildren() const;
  RectTransform* rectTransform() const;

  // Engine internals: what the group needs along an axis (from its
  // children), and placing the children along it (width first).
  virtual void CalculateLayoutInput(int axis, float& min, float& preferred, float& flexible) const = 0;
  virtual void SetLayout(int axis) = 0;

  void OnEnable() override;
  void OnDisable() override;
  void SerializeFields(Fields& f) override;

 protected:
  LayoutGroup() = default;
  // Where content of this size (padding excluded) starts along the axis,
  // measured from the left or the top, by childAlignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  int PaddingOnAxis(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
  // Place a child `pos` from the left (axis 0) or top (axis 1); with a size,
  // resize it too.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
};

}  // namespace engine
