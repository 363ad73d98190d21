#pragma once
// Text to textures with SDL_ttf, cached by everything that changes the pixels,
// so a label that does not change is rasterised once.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Font;
class Texture2D;

enum class TextAlign { Left, Center, Right };

namespace TextRaster {
// White-on-transparent text tinted `color`. wrapWidthPx 0 means one line
// (newlines still break). Empty text gives a transparent 1 x line-height
// texture; a font that cannot load gives nullptr with a log line.
std::shared_ptr<Texture2D> Render(const std::string& utf8, int pixelSize, Color color, int wrapWidthPx = 0,
                                  bool bold = false, TextAlign align = TextAlign::Left,
                                  const std::shared_ptr<Font>& font = nullptr);
// Size in pixels Render would produce.
Vector2 Measure(const std::string& utf8, int pixelSize, int wrapWidthPx = 0, bool bold = false,
                const std::shared_ptr<Font>& font = nullptr);
// Distance between baselines of two lines.
int LineHeight(int pixelSize, bool bold = false, const std::shared_ptr<Font>& font = nullptr);
// Drop cached textures (fonts stay open).
void ClearCache();
int cachedCount();
}  // namespace TextRaster

}  // namespace engine
