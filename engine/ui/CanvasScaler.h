#pragma once
// Sets its Canvas's scaleFactor from the screen size: a constant factor, or
// scaling a reference resolution to the screen (matching width, height or a
// blend of the two in log space).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
  ENGINE_COMPONENT(CanvasScaler)
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;                     // ConstantPixelSize
  Vector2 referenceResolution{800.0f, 600.0f};  // ScaleWithScreenSize
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;              // 0: width, 1: height
  float referencePixelsPerUnit = 100.0f;

  // The factor for a canvas covering `size` pixels.
  float ComputeScaleFactor(Vector2 size) const;

  void SerializeFields(Fields& f) override;
};

}  // namespace engine
