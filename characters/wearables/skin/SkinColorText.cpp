/*
 * Turns a colour into hex text and back, checking the length first and then each digit.
 */
#include "characters/wearables/skin/SkinColorText.h"

namespace Game::inline Characters::SkinColorText {

std::string Format(engine::Color c) { return c.ToHexRGBA(); }

namespace {
int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}
}  // namespace

bool TryParse(const std::string& text, engine::Color& out) {
  const std::string html = "#" + text;
  const size_t n = html.size() - 1;
  // The length is counted without the added "#", so a text that brings its own is refused:
  // "#FF8800" counts 7.
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  // Short forms repeat each digit ("F80" is "FF8800").
  const size_t width = (n == 3 || n == 4) ? 1 : 2;
  const size_t channels = n / width;
  // Alpha starts at 255, so the forms without it come out opaque.
  int v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < channels; ++i) {
    int byte = 0;
    for (size_t k = 0; k < width; ++k) {
      const int d = HexDigit(html[1 + i * width + k]);
      if (d < 0) return false;
      byte = byte * 16 + d;
    }
    // Multiplying by 17 doubles a digit: 8 gives 136, which is hex 88.
    v[i] = width == 1 ? byte * 17 : byte;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

}  // namespace Game::Characters::SkinColorText
