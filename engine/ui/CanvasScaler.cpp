/*
 * Works out how many screen pixels one canvas unit takes. The constant mode returns the authored
 * factor; the other compares the canvas size with the reference resolution on each axis and
 * reduces the two ratios to one. Unusable input gives 1, so the result can serve as a divisor.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/EnumField.h"

namespace engine {

namespace {
constexpr const char* kScaleModeNames[] = {"ConstantPixelSize", "ScaleWithScreenSize"};
constexpr const char* kMatchModeNames[] = {"MatchWidthOrHeight", "Expand", "Shrink"};
}  // namespace

float CanvasScaler::ComputeScaleFactor(Vector2 size) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  // Both sizes must be positive, since the ratios are divided by one and passed to log2. The
  // negated tests reject NaN too.
  if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) || !(size.x > 0.0f) || !(size.y > 0.0f))
    return 1.0f;
  const float sx = size.x / referenceResolution.x;
  const float sy = size.y / referenceResolution.y;
  switch (screenMatchMode) {
    // For 1600x600 against 800x600 the ratios are 2 and 1: Expand takes 1, so the whole reference
    // area fits, and Shrink takes 2.
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blending in log space keeps a 0.5 match fair between wide and tall screens.
  const float lw = std::log2(sx), lh = std::log2(sy);
  // With ratios 2 and 1 and a match of 0.5, the logs 1 and 0 blend to 0.5, giving about 1.41.
  return std::exp2(Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  detail::EnumField(f, "uiScaleMode", uiScaleMode, kScaleModeNames);
  f("scaleFactor", scaleFactor);
  f("referenceResolution", referenceResolution);
  detail::EnumField(f, "screenMatchMode", screenMatchMode, kMatchModeNames);
  f("matchWidthOrHeight", matchWidthOrHeight);
  f("referencePixelsPerUnit", referencePixelsPerUnit);
  if (f.reading() && !(scaleFactor > 0.0f)) {
    Log::Warning("CanvasScaler.scaleFactor must be positive; using 1");
    scaleFactor = 1.0f;
  }
}

}  // namespace engine
