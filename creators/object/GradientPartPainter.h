#pragma once
// Stands in for the designers' gradient material: paints a part's sprite
// with its three-colour gradient (top, middle, bottom of the part) and a
// tiled pattern in the pattern colour, inside the sprite's own outline.
// The result is a new sprite of the same size and pivot, drawn in place of
// the part's own sprite (the part keeps its sprite for its mask and record).
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace Game::inline Creators {

struct GradientLook {
  engine::Color top = engine::Color::white(), mid = engine::Color::white(), bottom = engine::Color::white();
  // Shifts the middle of the gradient (world units, as the material's
  // "_Offset"); 0 is the part's middle.
  float offset = 0;
  std::shared_ptr<engine::Sprite> pattern;
  engine::Color patternColor = engine::Color::white();

  bool IsPlain() const;
};

struct GradientPartPainter {
  // Parts are painted at most this many pixels on a side.
  static constexpr int kMaxSide = 1024;
  // Null when the sprite is null or the look is plain (draw the sprite).
  static std::shared_ptr<engine::Sprite> Paint(const std::shared_ptr<engine::Sprite>& sprite, const GradientLook& look);
  // The gradient's colour at t (0 top, 0.5 middle, 1 bottom).
  static engine::Color At(const GradientLook& look, float t);
};

}  // namespace Game::inline Creators
