#pragma once
// The expression strip next to the character palette. Only its slide is
// here: a state to slide toward, a touch collider that works only while it
// is open, and a background that grows with it. The expressions themselves
// come with the animation work.
#include "app/PaletteState.h"
#include "core/IObject.h"

namespace Game {

class AnimationPalette : public Core::IObject {
  ENGINE_COMPONENT(AnimationPalette)
 public:
  // Grows across with the slide (may be missing).
  engine::Ref<engine::Transform> background;

  Core::Palette::State IsShowing = Core::Palette::State::NA;
  // 0 closed .. 1 open; follows IsShowing each frame.
  float visibility = 0;

  void TogglePalette(Core::Palette::State newState);
  void UpdatePositions();

  void Init() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
