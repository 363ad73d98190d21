/*
 * Turns a short text into sprites, one character per place, and redraws when the text is set, at
 * start and after loading.
 */
#include "objects/DigitDisplay.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

void DigitDisplay::SetText(const std::string& t) {
  text_ = t;
  Show();
}

void DigitDisplay::SetColor(engine::Color c) {
  color_ = c;
  for (auto& p : places)
    if (engine::SpriteRenderer* r = p.get()) r->SetColor(c);
}

void DigitDisplay::Show() {
  // The last characters go to the last places.
  const size_t n = places.size();
  for (size_t i = 0; i < n; ++i) {
    engine::SpriteRenderer* r = places[i].get();
    if (!r) continue;
    // With four places and "12", i = 2 has fromRight = 1 and shows '1', while i = 0 has fromRight
    // = 3 and stays empty. Longer text loses its leading characters.
    const size_t fromRight = n - 1 - i;
    std::shared_ptr<engine::Sprite> look;
    if (fromRight < text_.size()) {
      const char c = text_[text_.size() - 1 - fromRight];
      // A character below '0' wraps to a huge index, so the range test comes before the look-up.
      const size_t d = static_cast<size_t>(c - '0');
      if (c >= '0' && c <= '9' && d < digits.size()) look = digits[d];
      else if (c == ':') look = colon;
    }
    r->SetSprite(look);
    r->SetEnabled(look != nullptr);
    r->SetColor(color_);
  }
}

void DigitDisplay::SerializeFields(engine::Fields& f) {
  f.refs("places", places);
  f.assets("digits", digits);
  f.asset("colon", colon);
  f("color", color_);
  f("text", text_);
  if (f.reading()) Show();
}

}  // namespace Game::Objects
