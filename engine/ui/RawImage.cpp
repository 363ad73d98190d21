/*
 * Draws a chosen part of a texture stretched over the rect, or a plain quad in the draw colour
 * when there is no texture. The same uvRect scales the preferred size, which SetNativeSize
 * applies.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UIDraw.h"

namespace engine {

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  Vector2 size;
  if (!rt || !GetPreferredSize(size)) return;
  // Joining the anchors makes their span zero, so sizeDelta becomes the actual size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(size);
}

bool RawImage::GetPreferredSize(Vector2& out) const {
  if (!texture_) return false;
  out = {texture_->width() * uvRect_.width, texture_->height() * uvRect_.height};
  return true;
}

void RawImage::Draw(float groupAlpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Vector3 c[4];
  rt->GetWorldCorners(c);
  if (!texture_) {
    detail::DrawQuad(nullptr, {}, c, DrawColor(groupAlpha));
    return;
  }
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  // Flips y, because uvRect counts from the bottom and src from the top. For the bottom quarter of
  // a texture 100 high, y is (1 - 0.25) * 100 = 75 and the height 25.
  const Rect src{uvRect_.x * w, (1.0f - uvRect_.yMax()) * h, uvRect_.width * w, uvRect_.height * h};
  detail::DrawQuad(texture_.get(), src, c, DrawColor(groupAlpha));
}

void RawImage::SerializeFields(Fields& f) {
  Graphic::SerializeFields(f);
  f.asset("texture", texture_);
  f("uvRect", uvRect_);
}

}  // namespace engine
