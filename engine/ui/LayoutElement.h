#pragma once
// Overrides the sizes a layout group sees for this object. A negative value
// means "not set" (the content's own size is used).
#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
  ENGINE_COMPONENT(LayoutElement)
 public:
  // Left out of its parent's layout group entirely.
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  void OnEnable() override;
  void OnDisable() override;
  void SerializeFields(Fields& f) override;
};

}  // namespace engine
