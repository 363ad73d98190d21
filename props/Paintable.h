#pragma once
// The painting surface of a drawing board: a paint layer the size of the
// surface picture, shown just over it. Stamps go into the layer's pixels on
// the CPU. The layer starts clean each time the room opens.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Texture2D;
}  // namespace engine

namespace Game::inline Props {

class Brush;
class IODrawingBoard;

class Paintable : public engine::Component {
  ENGINE_COMPONENT(Paintable)
 public:
  // --- authored ---
  engine::Color startColor{0, 0, 0, 0};

  // --- state ---
  int texWidth = 0, texHeight = 0;
  std::shared_ptr<engine::Texture2D> bufferTex;
  engine::Ref<IODrawingBoard> spritePaint;
  bool IsEditing = false;

  engine::SpriteRenderer* PaintableRenderer() const { return renderer_.get(); }
  const std::shared_ptr<engine::Sprite>& PaintableSprite() const { return sprite_; }
  // The layer's own renderer (drawn over the picture).
  engine::SpriteRenderer* LayerRenderer() const { return layerRenderer_.get(); }

  // Takes the surface picture and makes the clean layer over it.
  void Setup(IODrawingBoard* board);
  void CreateBufferTexture();
  // One stamp of `brush` at `localPoint` (the surface's local units).
  void UpdateSprite(const Brush& brush, engine::Vector2 localPoint);
  // Surface-local units to layer pixels.
  engine::Vector2 LocalToPixel(engine::Vector2 localPoint) const;

  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Ref<engine::SpriteRenderer> renderer_;
  engine::Ref<engine::SpriteRenderer> layerRenderer_;
  std::shared_ptr<engine::Sprite> sprite_;
};

}  // namespace Game::Props