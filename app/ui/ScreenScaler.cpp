/*
 * Scales the object uniformly by the ratio of the screen's aspect to the target's, within the set
 * limits.
 */
#include "app/ui/ScreenScaler.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

namespace Game::inline App {

float ScreenScaler::ScaleFor(float screenWidth, float screenHeight) const {
  // A degenerate screen or target keeps the object at its smallest size.
  if (screenHeight <= 0 || targetSize.x <= 0 || targetSize.y <= 0) return minScale;
  // A 2000 x 1000 screen against a 1600 x 1000 target gives 2 / 1.6 = 1.25.
  const float s = (screenWidth / screenHeight) / (targetSize.x / targetSize.y);
  // std::clamp needs an upper bound no lower than the lower one, so minScale wins if the limits
  // cross.
  return std::clamp(s, minScale, std::max(minScale, maxScale));
}

void ScreenScaler::ScaleObject() {
  const float s = ScaleFor(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  transform()->SetLocalScale({s, s, s});
}

void ScreenScaler::OnEnable() {
  // With the flag set, scaling waits for an explicit ScaleObject call.
  if (!enableThroughScript) ScaleObject();
}

void ScreenScaler::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("targetSize", targetSize);
  f("minScale", minScale);
  f("maxScale", maxScale);
  f("enableThroughScript", enableThroughScript);
}

}  // namespace Game::App
