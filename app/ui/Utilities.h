#pragma once
// Small helpers of the app's screens: loading dots, picture resampling and
// prices written the way the currency's country writes them.
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace Game::inline App {

struct Utilities {
  // The loading dots' next step: "" -> "." -> ".." -> "..." -> ""; anything else -> ".".
  static std::string GetIncreasingDots(const std::string& dots);
  // A new picture of targetWidth x targetHeight pixels: pixel (j, i) samples
  // the source bilinearly at (j / targetWidth, i / targetHeight). Null for a
  // missing source or a size below one pixel.
  static std::shared_ptr<engine::Texture2D> ScaleTexture(const engine::Texture2D* source, int targetWidth,
                                                        int targetHeight);
  // The amount in the currency format of the first culture whose currency is
  // `currencyCode` (ISO 4217, any case), e.g. "$1,234.50" for "usd"; "" for a
  // currency no known culture uses.
  static std::string FormatCurrency(double amount, const std::string& currencyCode);
  // The same for a decimal number in text; a text that is no number comes back unchanged.
  static std::string FormatCurrency(const std::string& amountString, const std::string& currencyCode);
};

}  // namespace Game::App