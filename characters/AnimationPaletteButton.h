#pragma once
// The expression palette's toggle: a tap opens or closes the strip.
#include "core/IObject.h"

namespace Game {

class AnimationPalette;

class AnimationPaletteButton : public Core::IObject {
  ENGINE_COMPONENT(AnimationPaletteButton)
 public:
  engine::Ref<AnimationPalette> palette;

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
