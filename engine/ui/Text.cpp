/*
 * Measures a string for layout and draws it as one textured quad. Setters that affect the measured
 * size mark the layout dirty, and layout reads the size back through GetPreferredSize in canvas
 * units. Draw works in screen pixels instead: it scales the font size and wrap width up,
 * rasterises, then divides the texture size by the same scale to place it in the rect.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/EnumField.h"
#include "engine/ui/detail/LayoutDirty.h"
#include "engine/ui/detail/UIDraw.h"

namespace engine {

namespace {
TextAlign LineAlign(TextAnchor a) {
  // Anchors run in rows of three, so the remainder is the column: MiddleRight is 5, 5 % 3 = 2,
  // Right.
  const int col = static_cast<int>(a) % 3;
  return col == 0 ? TextAlign::Left : (col == 1 ? TextAlign::Center : TextAlign::Right);
}
}  // namespace

Text::Text() { SetColor({0.196f, 0.196f, 0.196f, 1.0f}); }

void Text::SetText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  detail::MarkLayoutDirty();
}

void Text::SetFontSize(int s) {
  if (s < 1) {
    Log::Warning("Text.fontSize must be at least 1 (got " + std::to_string(s) + ")");
    s = 1;
  }
  fontSize_ = s;
  detail::MarkLayoutDirty();
}

void Text::SetBold(bool on) {
  bold_ = on;
  detail::MarkLayoutDirty();
}

void Text::SetWrapping(bool on) {
  wrapping_ = on;
  detail::MarkLayoutDirty();
}

float Text::preferredWidth() const { return TextRaster::Measure(text_, fontSize_, 0, bold_).x; }

float Text::preferredHeight() const {
  int wrap = 0;
  // At least 1, because a wrap of 0 is what is passed when wrapping is off.
  if (RectTransform* rt = rectTransform(); rt && wrapping_) wrap = std::max(1, static_cast<int>(rt->rect().width));
  return TextRaster::Measure(text_, fontSize_, wrap, bold_).y;
}

bool Text::GetPreferredSize(Vector2& out) const {
  out = {preferredWidth(), preferredHeight()};
  return true;
}

void Text::Draw(float groupAlpha) {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  const Color tint = DrawColor(groupAlpha);
  // Fully transparent text leaves before the cost of rasterising.
  if (tint.a <= 0.0f) return;
  // Canvas units to screen pixels.
  const float scale = std::fabs(rt->lossyScale().x) > 1e-6f ? std::fabs(rt->lossyScale().x) : 1.0f;
  const Rect r = rt->rect();
  // A font size of 14 at scale 1.5 is rasterised at 21 pixels.
  const int px = std::max(1, Mathf::RoundToInt(fontSize_ * scale));
  const int wrapPx = wrapping_ ? std::max(1, static_cast<int>(std::floor(r.width * scale))) : 0;
  // Rasterised white and tinted when drawn, so colour fades reuse one texture.
  auto tex = TextRaster::Render(text_, px, Color::white(), wrapPx, bold_, LineAlign(alignment_));
  if (!tex) return;
  const float w = tex->width() / scale, h = tex->height() / scale;
  // The anchor shares out the spare room: text 80 wide in a rect of 200, centred, starts (200 -
  // 80) * 0.5 = 60 from the left edge.
  const float x = r.x + (r.width - w) * AnchorX(alignment_);
  const float y = r.y + (r.height - h) * AnchorY(alignment_);
  // Corners go bottom left, top left, top right, bottom right.
  const Vector3 local[4] = {{x, y, 0}, {x, y + h, 0}, {x + w, y + h, 0}, {x + w, y, 0}};
  Vector3 c[4];
  for (int i = 0; i < 4; ++i) c[i] = rt->TransformPoint(local[i]);
  detail::DrawQuad(tex.get(), {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())}, c, tint);
}

void Text::SerializeFields(Fields& f) {
  Graphic::SerializeFields(f);
  f("text", text_);
  f("fontSize", fontSize_);
  detail::EnumField(f, "alignment", alignment_, kTextAnchorNames);
  f("bold", bold_);
  f("wrapping", wrapping_);
  if (f.reading()) {
    // The field was read straight into fontSize_, so a size below 1 goes through the setter to be
    // logged and raised to 1.
    if (fontSize_ < 1) SetFontSize(fontSize_);
    detail::MarkLayoutDirty();
  }
}

}  // namespace engine
