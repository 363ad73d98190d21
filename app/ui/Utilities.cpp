/*
 * Three independent helpers without shared state: a text animation step, a bilinear picture resize
 * and a price formatter. The formatter looks a currency up in a fixed table, rounds the amount,
 * then builds the text from grouped digits, decimals, symbol and sign. Its text overload only
 * parses and checks the input before handing over to the numeric one.
 */
#include "app/ui/Utilities.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace Game::inline App {

std::string Utilities::GetIncreasingDots(const std::string& dots) {
  if (dots.empty()) return ".";
  if (dots == ".") return "..";
  if (dots == "..") return "...";
  if (dots == "...") return "";
  return ".";
}

// Works backwards from each output pixel to a source position, then blends the four texels around
// it. Halving a width of 4 puts column 1 at 1 / 2 * 4 - 0.5 = 1.5, midway between texels 1 and 2.
std::shared_ptr<engine::Texture2D> Utilities::ScaleTexture(const engine::Texture2D* source, int targetWidth,
                                                          int targetHeight) {
  if (!source || targetWidth < 1 || targetHeight < 1) return nullptr;
  auto out = std::make_shared<engine::Texture2D>(targetWidth, targetHeight);
  const int w = source->width(), h = source->height();
  for (int i = 0; i < targetHeight; ++i)
    for (int j = 0; j < targetWidth; ++j) {
      // Texel centres sit half a pixel in; edges clamp.
      const float x = static_cast<float>(j) / static_cast<float>(targetWidth) * static_cast<float>(w) - 0.5f;
      const float y = static_cast<float>(i) / static_cast<float>(targetHeight) * static_cast<float>(h) - 0.5f;
      // Floor, not a plain cast: column 0 can land at -0.5, which must give texel -1 and weight
      // 0.5, where truncation would give texel 0 and weight -0.5.
      const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
      const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
      const engine::Color bottom = engine::Color::Lerp(source->GetPixel(x0, y0), source->GetPixel(x0 + 1, y0), fx);
      const engine::Color top = engine::Color::Lerp(source->GetPixel(x0, y0 + 1), source->GetPixel(x0 + 1, y0 + 1), fx);
      out->SetPixel(j, i, engine::Color::Lerp(bottom, top, fy));
    }
  out->Apply();
  return out;
}

namespace {

// How a culture writes an amount of its currency.
struct CurrencyStyle {
  // Must be upper case, because the lookup compares it with an upper-cased code.
  const char* code;
  const char* symbol;
  // With zero, no decimal sign is written either.
  int decimals;
  // Strings, not single characters, since some separators take several bytes in UTF-8.
  const char* group;    // between groups of three digits
  const char* decimal;  // before the decimals
  bool symbolFirst;
  bool spaced;  // a space between symbol and number
};

// The cultures this platform knows, in its order: the first of a currency wins.
constexpr CurrencyStyle kCultures[] = {
    {"USD", "$", 2, ",", ".", true, false},        // en-US
    {"GBP", "\xC2\xA3", 2, ",", ".", true, false},  // en-GB
    {"EUR", "\xE2\x82\xAC", 2, ".", ",", false, true},  // de-DE
    {"CAD", "$", 2, ",", ".", true, false},        // en-CA
    {"AUD", "$", 2, ",", ".", true, false},        // en-AU
    {"NZD", "$", 2, ",", ".", true, false},        // en-NZ
    {"INR", "\xE2\x82\xB9", 2, ",", ".", true, false},  // en-IN (amounts below a lakh)
    {"JPY", "\xEF\xBF\xA5", 0, ",", ".", true, false},  // ja-JP
    {"KRW", "\xE2\x82\xA9", 0, ",", ".", true, false},  // ko-KR
    {"CNY", "\xC2\xA5", 2, ",", ".", true, false},  // zh-CN
    {"CHF", "CHF", 2, "\xE2\x80\x99", ".", true, true},  // de-CH
    {"SEK", "kr", 2, "\xC2\xA0", ",", false, true},  // sv-SE
    {"NOK", "kr", 2, "\xC2\xA0", ",", true, true},   // nb-NO
    {"DKK", "kr.", 2, ".", ",", false, true},        // da-DK
    {"PLN", "z\xC5\x82", 2, "\xC2\xA0", ",", false, true},  // pl-PL
    {"BRL", "R$", 2, ".", ",", true, true},          // pt-BR
    {"MXN", "$", 2, ",", ".", true, false},          // es-MX
    {"RUB", "\xE2\x82\xBD", 2, "\xC2\xA0", ",", false, true},  // ru-RU
    {"TRY", "\xE2\x82\xBA", 2, ".", ",", true, false},  // tr-TR
};

// The lambda takes an unsigned char because toupper is undefined for negative values other than
// EOF.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

std::string Utilities::FormatCurrency(double amount, const std::string& currencyCode) {
  const std::string code = Upper(currencyCode);
  const CurrencyStyle* style = nullptr;
  for (const CurrencyStyle& c : kCultures)
    if (code == c.code) {
      style = &c;
      break;
    }
  // NaN and infinity give the same empty text as an unknown currency.
  if (!style || !std::isfinite(amount)) return "";
  char digits[64];
  // Halves round away from zero, as prices are written.
  const double scale = std::pow(10.0, style->decimals);
  // Rounding comes before printing because printf works from the exact binary value and may send a
  // tie to the even digit: 0.125 becomes 12.5, then 13, and prints 0.13 instead of 0.12. The sign
  // is left off here and added at the end.
  std::snprintf(digits, sizeof digits, "%.*f", style->decimals, std::round(std::fabs(amount) * scale) / scale);
  std::string whole = digits, fraction;
  if (const size_t dot = whole.find('.'); dot != std::string::npos) {
    fraction = whole.substr(dot + 1);
    whole.resize(dot);
  }
  std::string grouped;
  for (size_t k = 0; k < whole.size(); ++k) {
    // A separator goes in wherever the digits left are a multiple of three: 1234567 gets one
    // before the 2 and one before the 5. The k > 0 test keeps 123 from starting with one.
    if (k > 0 && (whole.size() - k) % 3 == 0) grouped += style->group;
    grouped += whole[k];
  }
  std::string number = grouped + (fraction.empty() ? "" : style->decimal + fraction);
  // An amount that rounds to zero loses its minus: -0.004 USD has only zeros and a point left, so
  // it reads $0.00.
  const bool negative = amount < 0 && number.find_first_not_of("0.,") != std::string::npos;
  const std::string gap = style->spaced ? "\xC2\xA0" : "";
  std::string text = style->symbolFirst ? style->symbol + gap + number : number + gap + style->symbol;
  // The minus leads the whole text, before a leading symbol too, as in -$5.00.
  return negative ? "-" + text : text;
}

std::string Utilities::FormatCurrency(const std::string& amountString, const std::string& currencyCode) {
  const char* begin = amountString.c_str();
  char* end = nullptr;
  // strtod stops at the first character it can't use, so 1.2.3 ends early and fails the length
  // test below. It would accept 1e5 or a leading space, which the character test turns down.
  const double amount = std::strtod(begin, &end);
  // Only a whole decimal number counts (no hexadecimal, infinity or trailing text).
  const bool number = !amountString.empty() && end == begin + amountString.size() &&
                      amountString.find_first_not_of("+-0123456789.") == std::string::npos;
  // A valid number with an unknown currency gives empty text, not the input back.
  return number ? FormatCurrency(amount, currencyCode) : amountString;
}

}  // namespace Game::App
