/*
 * Builds the shared default font on first use; each later call returns the same object, already
 * named.
 */
#include "engine/render/Font.h"

namespace engine {

std::shared_ptr<Font> Font::Default() {
  static auto f = [] {
    auto font = std::make_shared<Font>("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    font->SetName("DejaVuSans");
    return font;
  }();
  return f;
}

}  // namespace engine
