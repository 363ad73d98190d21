#pragma once
// A panel that follows the screen's safe area: all of it, or only its width
// or its height. Re-applied whenever the safe area changes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace Game::inline App {

class ExtendedSafeArea : public engine::Component {
  ENGINE_COMPONENT(ExtendedSafeArea)
 public:
  enum class SafeAreaType { FullScreen = 0, Width = 1, Height = 2 };

  SafeAreaType safeAreaType = SafeAreaType::FullScreen;

  // The screen's safe area now, in pixels.
  static engine::Rect GetSafeArea();
  // Applies `area` of a screen w x h pixels to the panel's anchors.
  void ApplySafeArea(const engine::Rect& area, float w, float h);

  void Awake() override;
  void Update() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Refresh();
  engine::Ref<engine::RectTransform> _panel;
  engine::Rect _lastSafeArea{0, 0, 0, 0};
};

}  // namespace Game::App