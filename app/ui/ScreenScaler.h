#pragma once
// Scales an object by how much wider the screen is than a target aspect:
// s = (screen width / height) / (target x / y), clamped to [minScale, maxScale].
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Game::inline App {

class ScreenScaler : public engine::Component {
  ENGINE_COMPONENT(ScreenScaler)
 public:
  engine::Vector2 targetSize{16, 9};
  float minScale = 0.5f;
  float maxScale = 2.0f;
  // Only ScaleObject scales; enabling the object does not.
  bool enableThroughScript = false;

  // The uniform scale for a screen of this many pixels.
  float ScaleFor(float screenWidth, float screenHeight) const;
  void ScaleObject();
  void OnEnable() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::App