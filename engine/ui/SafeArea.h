#pragma once
// Fits its RectTransform to the screen's safe area (away from notches and
// system bars). Meant for a direct child of a full-screen canvas.
#include "engine/core/Component.h"

namespace engine {

class SafeArea : public Component {
  ENGINE_COMPONENT(SafeArea)
 public:
  // Run on enable and by every canvas layout pass.
  void Apply();
  void OnEnable() override { Apply(); }
};

}  // namespace engine
