#pragma once
// Resizes its RectTransform to the minimum or preferred size of its content
// (a layout group's children, or a graphic such as a Text).
#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
  ENGINE_COMPONENT(ContentSizeFitter)
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Engine internals: run by the canvas layout pass.
  void Fit();

  void OnEnable() override;
  void SerializeFields(Fields& f) override;
};

}  // namespace engine
