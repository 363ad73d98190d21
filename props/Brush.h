#pragma once
// The brush settings shared by everything that paints on one drawing board:
// the stamp's shape, colour, opacity, size (a fraction of the board's
// width), turn and the distance between stamps along a stroke. They change
// while playing and are not saved.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/BrushStamp.h"

namespace engine {
class Fields;
class Sprite;
class Texture2D;
}  // namespace engine

namespace Game::inline Props {

class Brush {
 public:
  float brushScale = 0.025f;
  float brushRotation = 0;
  // The stamp's shape; none: a round dab.
  std::shared_ptr<engine::Sprite> brushTexture;
  engine::Color brushColor = engine::Color::white();
  float brushOpacity = 1;
  // World units between stamps along a stroke.
  float spacing = 0.025f;

  bool UseEraser() const { return useEraser_; }
  void ToggleEraser(bool on) { useEraser_ = on; }
  // The stamp for a layer `layerWidth` pixels wide.
  engine::BrushStamp Stamp(int layerWidth) const;

  void SerializeFields(engine::Fields& f);

 private:
  bool useEraser_ = false;
};

}  // namespace Game::Props