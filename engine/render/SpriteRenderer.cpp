/*
 * Draws a sprite as a textured quad and reports its world bounds. Draw() works out the colour,
 * then the texture and source rect, trims both rects by the clip threshold, and finally applies
 * the mask by changing the clip rect. LocalRect() is shared by Draw() and the bounds, so the drawn
 * area and the reported box agree in size. Results that depend on the transform are memoised
 * against its change version.
 */
#include "engine/render/SpriteRenderer.h"

#include <cstring>

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/EnumField.h"
#include "engine/render/detail/QuadMemo.h"
#include "engine/render/detail/RenderView.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
constexpr EnumName<SpriteDrawMode> kDrawModeNames[] = {
    {SpriteDrawMode::Simple, "Simple"}, {SpriteDrawMode::Sliced, "Sliced"}, {SpriteDrawMode::Tiled, "Tiled"}};
constexpr EnumName<SpriteMaskInteraction> kMaskNames[] = {
    {SpriteMaskInteraction::None, "None"},
    {SpriteMaskInteraction::VisibleInsideMask, "VisibleInsideMask"},
    {SpriteMaskInteraction::VisibleOutsideMask, "VisibleOutsideMask"}};

// The local rect drawn: x, y the bottom-left corner relative to the pivot.
Rect LocalRect(const Sprite& s, SpriteDrawMode mode, Vector2 size) {
  // A 200x100 pixel sprite at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2, 1}. In
  // another mode with size (4, 3) it gives {-2, -1.5, 4, 3}; a size with a side of zero or less
  // falls back to the sprite's own.
  const Rect sr = s.rect();
  const float ppu = s.pixelsPerUnit();
  Vector2 wh{sr.width / ppu, sr.height / ppu};
  if (mode != SpriteDrawMode::Simple && size.x > 0 && size.y > 0) wh = size;
  const Vector2 pv = s.pivot();
  return {-pv.x * wh.x, -pv.y * wh.y, wh.x, wh.y};
}
}  // namespace

Vector2 SpriteRenderer::size() const {
  if (size_.x > 0 && size_.y > 0) return size_;
  if (!sprite_) return Vector2::zero();
  return {sprite_->rect().width / sprite_->pixelsPerUnit(), sprite_->rect().height / sprite_->pixelsPerUnit()};
}

// Flips are not applied here; bounds() adds them before going to world space.
Bounds SpriteRenderer::localBounds() const {
  if (!sprite_) return Bounds();
  const Rect r = LocalRect(*sprite_, drawMode_, size_);
  return Bounds({r.x + r.width / 2, r.y + r.height / 2, 0}, {r.width, r.height, 0});
}

SpriteRenderer::SpriteRenderer() = default;
SpriteRenderer::~SpriteRenderer() = default;

Bounds SpriteRenderer::bounds() const {
  const Transform* t = transform();
  // Cameras ask every frame; the answer holds while nothing it reads changes.
  // The sprite is compared by what the bounds read of it, not by address.
  BoundsMemo& k = boundsMemo_;
  const Sprite* s = sprite_.get();
  const Rect rect = s ? s->rect() : Rect();
  const Vector2 pivot = s ? s->pivot() : Vector2();
  const float ppu = s ? s->pixelsPerUnit() : 0.0f;
  // Every input of the result is compared here. A new property that affects the bounds must join
  // both this test and the memo stored below, or callers would keep getting the old box.
  if (k.valid && k.version == t->changeVersion() && k.hasSprite == (s != nullptr) &&
      std::memcmp(&k.rect, &rect, sizeof(Rect)) == 0 && k.pivot == pivot && k.ppu == ppu && k.flipX == flipX_ &&
      k.flipY == flipY_ && k.drawMode == drawMode_ && k.size == size_)
    return k.bounds;
  const Matrix4x4& m = t->localToWorldMatrix();
  Bounds out;
  if (!s) {
    out = Bounds(m.MultiplyPoint({0, 0, 0}), Vector3::zero());
  } else {
    Bounds lb = localBounds();
    // A flip mirrors the sprite about the pivot.
    if (flipX_) lb.center.x = -lb.center.x;
    // With the pivot at the bottom edge and a height of 2, the centre moves from y = 1 to y = -1.
    if (flipY_) lb.center.y = -lb.center.y;
    out = detail::TransformBounds(m, lb);
  }
  k = BoundsMemo{true, t->changeVersion(), s != nullptr, rect, pivot, ppu, flipX_, flipY_, drawMode_, size_, out};
  return out;
}

void SpriteRenderer::SerializeFields(Fields& f) {
  Renderer::SerializeFields(f);
  f.asset("sprite", sprite_);
  f("color", color_);
  f("flipX", flipX_);
  f("flipY", flipY_);
  detail::EnumField(f, "drawMode", drawMode_, kDrawModeNames);
  f("size", size_);
  detail::EnumField(f, "maskInteraction", mask_, kMaskNames);
}

void SpriteRenderer::Draw(const detail::RenderView& view) {
  if (!sprite_) return;
  const MaterialPropertyBlock& blk = propertyBlock();
  Color c = color_;
  if (blk.HasColor("_Tint")) c = c * blk.GetColor("_Tint");
  // The light scales only red, green and blue, so it cannot make a sprite more or less
  // transparent.
  if (IsLit()) {
    const Color l = Lighting::globalColor();
    c.r *= l.r;
    c.g *= l.g;
    c.b *= l.b;
  }
  // Tested after the tint, so a tint that brings alpha to zero also skips the texture work,
  // including making a raster.
  if (c.a <= 0.0f) return;

  const Rect sr = sprite_->rect();
  Rect local = LocalRect(*sprite_, drawMode_, size_);
  const Transform* t = transform();
  const Matrix4x4& m = t->localToWorldMatrix();
  // Made on the first draw that gets this far, so sprites that are never drawn do not carry one.
  if (!quadMemo_) quadMemo_ = std::make_unique<detail::QuadMemo>();
  detail::QuadMemo& memo = *quadMemo_;

  Texture2D* tex = nullptr;
  Rect src;
  if (auto main = blk.GetTexture("_MainTex")) {
    tex = main.get();
    // A replacement of the same size as the sprite's texture is taken to share its layout, so the
    // sprite's rect is reused, turned to a top-left origin: in a 100 pixel high texture, y = 10
    // and height 30 become y = 60. A replacement of another size is drawn whole.
    const auto& own = sprite_->texture();
    if (own && own->width() == main->width() && own->height() == main->height())
      src = Rect(sr.x, static_cast<float>(main->height()) - sr.y - sr.height, sr.width, sr.height);
    else
      src = Rect(0, 0, static_cast<float>(main->width()), static_cast<float>(main->height()));
  } else {
    // The sprite picks its raster by width on the target: 2 local units at 50 pixels each ask for
    // 100 pixels.
    Sprite::Source s =
        sprite_->SourceForPixelWidth(local.width * detail::PixelsPerLocalUnit(view, m, t->changeVersion(), memo));
    tex = s.texture;
    src = s.src;
  }
  if (!tex) return;

  if (blk.HasFloat("_ClipThreshold")) {
    // Keep the bottom part: the lower rows of the source, the lower local edge.
    const float t = Mathf::Clamp01(blk.GetFloat("_ClipThreshold"));
    if (t <= 0.0f) return;
    local.height *= t;
    // Move y before shrinking the height, as it needs the full value. At 0.25, a source with y = 0
    // and height 100 becomes y = 75, height 25, and a local height of 2 becomes 0.5.
    src.y += src.height * (1.0f - t);
    src.height *= t;
  }

  if (mask_ == SpriteMaskInteraction::None) {
    // Only this unmasked path hands the memo to DrawQuad; the masked ones below use the overload
    // without it.
    detail::DrawQuad(view, m, t->changeVersion(), *tex, src, local, flipX_, flipY_, c, memo);
    return;
  }
  SpriteMask* mask = SpriteMask::FindFor(this);
  if (!mask) {
    // With no mask anywhere, everything counts as outside: VisibleOutsideMask draws in full and
    // VisibleInsideMask draws nothing.
    if (mask_ == SpriteMaskInteraction::VisibleOutsideMask) detail::DrawQuad(view, m, *tex, src, local, flipX_, flipY_, c);
    return;
  }
  // Cut to the view's clip, so that no clip rect set below can reach past the area this view may
  // draw in.
  const Rect hole = detail::Intersect(view.WorldBoundsToTarget(mask->bounds()), view.clip);
  if (mask_ == SpriteMaskInteraction::VisibleInsideMask) {
    // Returning here is fine without restoring the clip, as it has not been changed yet.
    if (hole.width <= 0 || hole.height <= 0) return;
    Graphics::SetClip(&hole);
    detail::DrawQuad(view, m, *tex, src, local, flipX_, flipY_, c);
  } else if (hole.width <= 0 || hole.height <= 0) {
    detail::DrawQuad(view, m, *tex, src, local, flipX_, flipY_, c);
  } else {
    // Outside a rect: the four bands around it, each drawn once.
    const Rect& v = view.clip;
    // For a clip of {0, 0, 100, 100} and a hole of {20, 30, 40, 10} these are {0, 0, 100, 30}, {0,
    // 40, 100, 60}, {0, 30, 20, 10} and {60, 30, 40, 10}. They do not overlap, so a translucent
    // sprite is not blended twice anywhere.
    const Rect bands[4] = {
        {v.x, v.y, v.width, hole.y - v.y},
        {v.x, hole.yMax(), v.width, v.yMax() - hole.yMax()},
        {v.x, hole.y, hole.x - v.x, hole.height},
        {hole.xMax(), hole.y, v.xMax() - hole.xMax(), hole.height},
    };
    for (const Rect& b : bands) {
      // A hole touching an edge of the clip leaves an empty band on that side.
      if (b.width <= 0 || b.height <= 0) continue;
      Graphics::SetClip(&b);
      detail::DrawQuad(view, m, *tex, src, local, flipX_, flipY_, c);
    }
  }
  // The clip outlives this call, so the view's own must be put back or later draws would be cut by
  // the mask.
  Graphics::SetClip(&view.clip);
}

}  // namespace engine
