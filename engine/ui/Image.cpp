/*
 * Draws a sprite, or a flat colour without one, over the rect. Draw works in fractions of the
 * rect: one region keeps the sprite's aspect, a second cuts it for the fill, and their combination
 * is placed between the world corners. The sprite's size, converted to canvas units, also serves
 * layout and SetNativeSize.
 */
#include "engine/ui/Image.h"

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/EnumField.h"
#include "engine/ui/detail/LayoutDirty.h"
#include "engine/ui/detail/UIDraw.h"

namespace engine {

namespace {
constexpr const char* kTypeNames[] = {"Simple", "Filled"};
constexpr const char* kFillMethodNames[] = {"Horizontal", "Vertical", "Radial360"};
constexpr const char* kFillOriginNames[] = {"Start", "End"};
constexpr float kReferencePixelsPerUnit = 100.0f;

Vector2 SpriteCanvasSize(const Sprite& s) {
  // A sprite 200 pixels wide at 50 pixels per unit measures 400 canvas units. A density of zero or
  // less falls back to the reference, giving one unit per pixel.
  const float ppu = s.pixelsPerUnit() > 0.0f ? s.pixelsPerUnit() : kReferencePixelsPerUnit;
  return s.rect().size() * (kReferencePixelsPerUnit / ppu);
}
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
  sprite_ = std::move(s);
  // The preferred size comes from the sprite, so a new one can change the layout around it.
  detail::MarkLayoutDirty();
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite_ || !rt) return;
  const Vector2 size = SpriteCanvasSize(*sprite_);
  // Size delta is relative to the anchor span; bringing the anchors together first makes it the
  // actual size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(size);
}

bool Image::GetPreferredSize(Vector2& out) const {
  if (!sprite_) return false;
  out = SpriteCanvasSize(*sprite_);
  return true;
}

void Image::Draw(float groupAlpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Color tint = DrawColor(groupAlpha);
  if (tint.a <= 0.0f) return;
  Vector3 c[4];
  rt->GetWorldCorners(c);

  // Region of the rect the image covers (normalised), and of the sprite shown.
  Rect area{0, 0, 1, 1};
  if (sprite_ && preserveAspect_) {
    const Vector2 sz = sprite_->rect().size();
    // Corner 0 is the origin, with corner 3 along the width and corner 1 along the height.
    // Measuring between corners keeps the aspect right when the rect is rotated.
    const float w = (c[3] - c[0]).magnitude(), h = (c[1] - c[0]).magnitude();
    if (sz.x > 0 && sz.y > 0 && w > 0 && h > 0) {
      const float spriteAspect = sz.x / sz.y, rectAspect = w / h;
      // A sprite twice as wide as high in a square rect gets height 0.5 and is centred from 0.25
      // to 0.75. The other branch does the same for width.
      if (spriteAspect > rectAspect) {
        const float fh = rectAspect / spriteAspect;
        area = {0, (1 - fh) * 0.5f, 1, fh};
      } else {
        const float fw = spriteAspect / rectAspect;
        area = {(1 - fw) * 0.5f, 0, fw, 1};
      }
    }
  }
  // This region counts upwards from the bottom, while the source rect in the texture counts
  // downwards, hence the 1 - yMax when the two are matched below.
  Rect shown{0, 0, 1, 1};
  if (type_ == Type::Filled) {
    const float a = fillAmount_;
    if (a <= 0.0f) return;
    const bool fromEnd = fillOrigin_ == FillOrigin::End;
    // A fill of 0.25 from the end covers 0.75 to 1, so the visible part keeps its place and is
    // cut, not squeezed.
    if (fillMethod_ == FillMethod::Horizontal) shown = fromEnd ? Rect{1 - a, 0, a, 1} : Rect{0, 0, a, 1};
    else shown = fromEnd ? Rect{0, 1 - a, 1, a} : Rect{0, 0, 1, a};
  }
  // The fill is taken inside the aspect area: a quarter of an area that is 0.5 wide covers 0.125
  // of the rect.
  const Rect region{area.x + shown.x * area.width, area.y + shown.y * area.height, shown.width * area.width,
                    shown.height * area.height};

  if (!sprite_) {
    detail::DrawQuadRegion(nullptr, {0, 0, 1, 1}, c, region, tint);
    return;
  }
  // The width is taken before the fill cut, so the chosen source does not change as the fill
  // amount moves.
  const float pixelWidth = (c[3] - c[0]).magnitude() * area.width;
  const Sprite::Source src = sprite_->SourceForPixelWidth(pixelWidth);
  if (!src.texture) return;
  // The texture part matching `shown`; area only places it on screen.
  const Rect part{src.src.x + src.src.width * shown.x, src.src.y + src.src.height * (1 - shown.yMax()),
                  src.src.width * shown.width, src.src.height * shown.height};
  // Points are built from the rect's own edges, so the cut quad follows its rotation and scale.
  auto at = [&](float u, float v) { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; };
  const Vector3 sub[4] = {at(region.xMin(), region.yMin()), at(region.xMin(), region.yMax()),
                          at(region.xMax(), region.yMax()), at(region.xMax(), region.yMin())};
  detail::DrawQuad(src.texture, part, sub, tint);
}

void Image::SerializeFields(Fields& f) {
  Graphic::SerializeFields(f);
  f.asset("sprite", sprite_);
  // "type" names the component itself in scene files.
  detail::EnumField(f, "imageType", type_, kTypeNames);
  detail::EnumField(f, "fillMethod", fillMethod_, kFillMethodNames);
  detail::EnumField(f, "fillOrigin", fillOrigin_, kFillOriginNames);
  f("fillAmount", fillAmount_);
  f("preserveAspect", preserveAspect_);
  if (f.reading()) {
    // Loading bypasses SetFillAmount, so its clamp is repeated here.
    fillAmount_ = Mathf::Clamp01(fillAmount_);
    // The warning needs a non-empty name that gave no sprite; an image meant to be a plain colour
    // stays silent.
    if (f.has("sprite") && f.node()["sprite"].is_string() && !f.node()["sprite"].get<std::string>().empty() &&
        !sprite_)
      Log::Warning("Image on " + GetName() + ": sprite \"" + f.node()["sprite"].get<std::string>() + "\" not found");
    detail::MarkLayoutDirty();
  }
}

}  // namespace engine
