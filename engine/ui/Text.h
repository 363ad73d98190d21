#pragma once
// A label. The text is rasterised at the canvas's pixel scale (so it stays
// sharp on any screen), placed inside the rect by `alignment`, and wrapped at
// the rect's width when `wrapping` is on.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
  ENGINE_COMPONENT(Text)
 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(const std::string& t);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool bold() const { return bold_; }
  void SetBold(bool on);
  bool wrapping() const { return wrapping_; }
  void SetWrapping(bool on);

  // The size the text needs in canvas units (height at the current width
  // when wrapping).
  float preferredWidth() const;
  float preferredHeight() const;

  bool GetPreferredSize(Vector2& out) const override;
  void Draw(float groupAlpha) override;
  void SerializeFields(Fields& f) override;

 private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool bold_ = false;
  bool wrapping_ = true;
};

}  // namespace engine
