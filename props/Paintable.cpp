/*
 * Keeps a CPU pixel buffer over a picture and stamps brushes into it. Setup must come first: it
 * finds the picture's sprite and builds the buffer and its layer. UpdateSprite then turns a
 * surface-local point into a buffer pixel and stamps there. Without a sprite no buffer exists, and
 * stamping leaves no mark.
 */
#include "props/Paintable.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/BrushStamp.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "props/Brush.h"
#include "props/IODrawingBoard.h"

namespace Game::inline Props {

void Paintable::Setup(IODrawingBoard* board) {
  spritePaint = board;
  renderer_ = GetComponent<engine::SpriteRenderer>();
  engine::SpriteRenderer* r = renderer_.get();
  sprite_ = r ? r->sprite() : nullptr;
  if (!sprite_) {
    engine::Log::Warning("Paintable " + gameObject()->GetName() + " has no picture; nothing can be painted on it");
    return;
  }
  CreateBufferTexture();
}

// Needs renderer_ and sprite_ already set, as it reads both unchecked; Setup returns early when
// there is no sprite.
void Paintable::CreateBufferTexture() {
  const engine::Rect rect = sprite_->rect();
  // The cast drops fractions and max keeps at least one pixel: a width of 300.7 gives 300, 0.4
  // gives 1.
  texWidth = std::max(1, static_cast<int>(rect.width));
  texHeight = std::max(1, static_cast<int>(rect.height));
  bufferTex = std::make_shared<engine::Texture2D>(texWidth, texHeight);
  bufferTex->SetFilterMode(engine::FilterMode::Point);
  bufferTex->Fill(engine::Color32::From(startColor));
  bufferTex->Apply();
  // A layer from an earlier call is reused, so calling again swaps its sprite and does not stack a
  // second node.
  engine::SpriteRenderer* layer = layerRenderer_.get();
  if (!layer) {
    engine::SceneObject* node = engine::SceneObject::Create("PaintLayer", gameObject()->scene());
    node->transform()->SetParent(transform(), false);
    layer = node->AddComponent<engine::SpriteRenderer>();
    layerRenderer_ = layer;
  }
  engine::SpriteRenderer* picture = renderer_.get();
  layer->SetSortingLayerName(picture->sortingLayerName());
  layer->SetSortingOrder(picture->sortingOrder() + 1);
  // Sharing the picture's pivot and pixels per unit makes the layer cover the picture exactly and
  // keeps LocalToPixel valid for both.
  layer->SetSprite(engine::Sprite::Create(bufferTex, engine::Rect{0, 0, float(texWidth), float(texHeight)},
                                          sprite_->pivot(), sprite_->pixelsPerUnit()));
}

// The local origin is the sprite's pivot: with the pivot at pixel 100 and 50 pixels per unit, x
// 1.5 lands on pixel 175.
engine::Vector2 Paintable::LocalToPixel(engine::Vector2 p) const {
  if (!sprite_) return {};
  const engine::Vector2 pivot = sprite_->pivotPixels();
  const float ppu = sprite_->pixelsPerUnit();
  return {pivot.x + p.x * ppu, pivot.y + p.y * ppu};
}

void Paintable::UpdateSprite(const Brush& brush, engine::Vector2 localPoint) {
  IsEditing = true;
  if (!bufferTex) return;
  engine::StampBrush(*bufferTex, LocalToPixel(localPoint), brush.Stamp(texWidth));
}

void Paintable::SerializeFields(engine::Fields& f) {
  engine::Component::SerializeFields(f);
  f("startColor", startColor);
}

}  // namespace Game::Props
