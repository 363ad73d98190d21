#pragma once
// Draws a sprite at its transform: colour, flips, sorting, masking, and the
// property block values listed in MaterialPropertyBlock.h.
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;
namespace detail {
struct QuadMemo;
}

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

class SpriteRenderer : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer)
 public:
  SpriteRenderer();
  ~SpriteRenderer() override;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool on) { flipX_ = on; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool on) { flipY_ = on; }
  // Sliced and tiled sprites are stretched to `size` (world units) without
  // slicing or tiling; simple ones ignore it.
  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode m) { drawMode_ = m; }
  // The sprite's own size until set.
  Vector2 size() const;
  void SetSize(Vector2 s) { size_ = s; }
  SpriteMaskInteraction maskInteraction() const { return mask_; }
  void SetMaskInteraction(SpriteMaskInteraction m) { mask_ = m; }

  // World AABB of the sprite (a zero-size box at the transform when none).
  Bounds bounds() const override;
  // Local bounds of what is drawn, flips not applied.
  Bounds localBounds() const;

  void SerializeFields(Fields& f) override;
  void Draw(const detail::RenderView& view) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false, flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_;  // zero: the sprite's own size
  SpriteMaskInteraction mask_ = SpriteMaskInteraction::None;
  // The last bounds and what they were worked out from.
  struct BoundsMemo {
    bool valid = false;
    unsigned version = 0;  // of the renderer's transform
    bool hasSprite = false;
    Rect rect;
    Vector2 pivot;
    float ppu = 0;
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size;
    Bounds bounds;
  };
  mutable BoundsMemo boundsMemo_;
  std::unique_ptr<detail::QuadMemo> quadMemo_;
};

}  // namespace engine
