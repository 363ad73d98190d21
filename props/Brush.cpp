/*
 * Turns the brush settings, which know nothing of pixels, into a stamp measured for one layer.
 */
#include "props/Brush.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

engine::BrushStamp Brush::Stamp(int layerWidth) const {
  engine::BrushStamp s;
  // A bare pointer: the stamp does not keep the texture alive.
  s.shape = brushTexture ? brushTexture->texture().get() : nullptr;
  s.color = brushColor;
  s.opacity = brushOpacity;
  // The default scale of 0.025 on a layer 1024 wide gives 25.6 pixels.
  s.sizePixels = brushScale * static_cast<float>(layerWidth);
  s.rotationDegrees = brushRotation;
  s.erase = useEraser_;
  return s;
}

void Brush::SerializeFields(engine::Fields& f) {
  f("brushScale", brushScale);
  f("brushRotation", brushRotation);
  f.asset("brushTexture", brushTexture);
  f("brushColor", brushColor);
  f("brushOpacity", brushOpacity);
  f("spacing", spacing);
}

}  // namespace Game::Props
