#pragma once
// One brush stamp drawn into a paint layer on the CPU: a round dab, or the
// alpha of a brush texture, tinted, scaled and rotated, painted over the
// layer or erasing it. The layer is an ordinary Texture2D, so headless runs
// paint the same pixels a window shows and tests can read them back.
#include "engine/core/Math.h"

namespace engine {

class Texture2D;

struct BrushStamp {
  // The stamp's shape (its alpha is used); nullptr: a round dab.
  const Texture2D* shape = nullptr;
  Color color = Color::white();
  float opacity = 1.0f;
  // Width of the stamp in layer pixels.
  float sizePixels = 1.0f;
  // Turn of the shape about its centre, degrees.
  float rotationDegrees = 0.0f;
  // Removes paint instead of adding it.
  bool erase = false;
};

// Draws one stamp centred at `centre` (layer pixels, bottom-left origin);
// the part outside the layer is clipped. Marks the layer for upload.
void StampBrush(Texture2D& layer, Vector2 centre, const BrushStamp& stamp);

}  // namespace engine
