#pragma once
// Localised texts by id. No text tables are loaded yet, so every lookup gives
// the caller's default: the game reads as its built-in English.
#include <string>

namespace Game {

class LocalizationManager {
 public:
  // The text of `id` in the current language; `defValue` when no table has
  // one (or a table holds the "####" placeholder).
  std::string GetText(const std::string& id, const std::string& defValue) const;
  bool IsReady() const { return false; }
};

// The landing-page texts (splash, first screens), looked up before the
// plug-in core has started.
struct NewLocalizationManager {
  static std::string GetLocalizedText(const std::string& key, const std::string& fallback);
};

}  // namespace Game
