#pragma once
// Localised texts, fonts and sprites by id, from two tilde-separated tables
// (the main table and the landing-page table) read for the user's preferred
// language, with the landing-page table's English as the last fallback.
// Until both tables have parsed, every lookup gives the caller's default.
#include <memory>
#include <string>

#include "services/localization/LocalizationData.h"

namespace Game::inline Services {

class PluginResources;

class LocalizationManager {
 public:
  // Not ready: every lookup answers its default.
  LocalizationManager() = default;
  // Reads the tables the resources name (packaged text resources).
  explicit LocalizationManager(const PluginResources* resources);

  // Parses both tables for `language` ("" for the user's preferred one);
  // any error is logged and leaves the manager not ready.
  void LoadData(const std::string& csv, const std::string& newCsv, const std::string& language = "");

  // The main table, then the landing table, then the English fallback;
  // `defValue` when none has a value (a text "####" also gives `defValue`).
  std::string GetText(const std::string& id, const std::string& defValue) const;
  // Content paths of a localised font or sprite.
  std::string GetFont(const std::string& id, const std::string& defValue) const;
  std::string GetSprite(const std::string& id, const std::string& defValue) const;
  std::string Get(const std::string& id, const std::string& defValue, const std::string& column) const;

  bool IsReady() const { return isReady_; }
  // The language the tables were read for.
  const std::string& language() const { return language_; }

 private:
  std::unique_ptr<LocalizationData> localizationData_2;
  std::unique_ptr<LocalizationData> landingPagelocalizationData;
  std::unique_ptr<LocalizationData> defLocalizationData;
  bool isReady_ = false;
  std::string language_;
};

// The landing-page texts (splash, first screens) from the engine's string
// table "LandingPageTable", readable before the plug-in core has started.
struct NewLocalizationManager {
  // `fallback` for an unknown key or a table not loaded yet.
  static std::string GetLocalizedText(const std::string& key, const std::string& fallback);
  // The text, or "" with the error "Invalid Key: <key>".
  static std::string GetLocalizedString(const std::string& key);
};

}  // namespace Game::Services