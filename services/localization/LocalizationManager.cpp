/*
 * Chooses a language, reads the tables for it and answers lookups through a chain of fallbacks.
 * LocalizationManager holds up to three parsed tables, which LoadData replaces together, and its
 * getters all go through Get. NewLocalizationManager is independent of it: its static functions
 * share one table that is read at the first lookup and kept until the world is reset. Neither lets
 * a parse error reach the caller.
 */
#include "services/localization/LocalizationManager.h"

#include <exception>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "services/localization/SystemLanguage.h"
#include "services/plugin/PluginResources.h"

namespace Game::inline Services {

namespace {
constexpr const char* kPlaceholder = "####";
constexpr const char* kLandingPageTable = "localization/LandingPageTable";
}  // namespace

LocalizationManager::LocalizationManager(const PluginResources* resources) {
  if (!resources) return;
  const auto main = engine::Resources::LoadText(resources->Localization);
  const auto landing = engine::Resources::LoadText(resources->landingPageLocalization);
  // Both tables are required; if either is missing nothing is parsed, and isReady_ stays false.
  if (!main || !landing) {
    engine::Log::Warning("Localization: a text table is missing (\"" + resources->Localization + "\", \"" +
                         resources->landingPageLocalization + "\"); the built-in texts are shown");
    return;
  }
  LoadData(*main, *landing);
}

void LocalizationManager::LoadData(const std::string& csv, const std::string& newCsv, const std::string& language) {
  isReady_ = false;
  try {
    std::string lang = language;
    // The choice is made from the main table's languages, and the landing table is then read for
    // the same one.
    if (lang.empty()) lang = SystemLanguage::Choose(SystemLanguage::Preferred(), LocalizationData::Languages(csv));
    // The tables are parsed into locals and moved into the members only when all have succeeded,
    // so lookups cannot meet a mix of old and new tables.
    auto main = std::make_unique<LocalizationData>(csv, lang);
    auto landing = std::make_unique<LocalizationData>(newCsv, lang);
    std::unique_ptr<LocalizationData> english;
    // For English itself no extra table is made, because the landing table already holds those
    // texts.
    if (lang != "English") english = std::make_unique<LocalizationData>(newCsv, "English");
    localizationData_2 = std::move(main);
    landingPagelocalizationData = std::move(landing);
    defLocalizationData = std::move(english);
    language_ = lang;
    isReady_ = true;
    engine::Log::Info("Localization: texts in " + lang);
  } catch (const std::exception& e) {
    localizationData_2.reset();
    landingPagelocalizationData.reset();
    defLocalizationData.reset();
    engine::Log::Error(std::string("Localization: the table could not be read: ") + e.what());
  }
}

std::string LocalizationManager::Get(const std::string& id, const std::string& defValue,
                                     const std::string& column) const {
  if (!isReady_) return defValue;
  // When the language is English this is the landing table again; the loop then searches it twice,
  // with the same result.
  const LocalizationData* english = defLocalizationData ? defLocalizationData.get() : landingPagelocalizationData.get();
  const LocalizationData* order[] = {localizationData_2.get(), landingPagelocalizationData.get(), english};
  for (const LocalizationData* table : order) {
    if (!table) continue;
    if (const std::string* v = table->Find(column, id); v && !v->empty()) return *v;
  }
  return defValue;
}

std::string LocalizationManager::GetText(const std::string& id, const std::string& defValue) const {
  // The placeholder is tested after the search, so "####" in the main table gives the default even
  // if a later table has a text.
  std::string text = Get(id, defValue, "Text");
  return text == kPlaceholder ? defValue : text;
}

std::string LocalizationManager::GetFont(const std::string& id, const std::string& defValue) const {
  return Get(id, defValue, "Font");
}

std::string LocalizationManager::GetSprite(const std::string& id, const std::string& defValue) const {
  return Get(id, defValue, "Sprite");
}

// --- the landing-page string table -------------------------------------------------------------

namespace {
struct LandingTable {
  bool tried = false;
  std::unique_ptr<LocalizationData> data;
};

// Reads the table at the first call and returns the same static object each time, with null data
// if it is missing or broken.
LandingTable& Landing() {
  static LandingTable table;
  static bool hooked = false;
  if (!hooked) {
    // Kept outside the table, which the hook replaces, so a reset does not add the hook a second
    // time.
    hooked = true;
    engine::World::Get().AddResetHook([] { Landing() = LandingTable{}; });
  }
  if (!table.tried) {
    // Set before loading, so a missing or bad table is not read again at each lookup; only a reset
    // clears it.
    table.tried = true;
    if (auto text = engine::Resources::LoadText(kLandingPageTable)) {
      try {
        const std::string lang =
            SystemLanguage::Choose(SystemLanguage::Preferred(), LocalizationData::Languages(*text));
        table.data = std::make_unique<LocalizationData>(*text, lang);
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("Localization: LandingPageTable could not be read: ") + e.what());
      }
    }
  }
  return table;
}
}  // namespace

std::string NewLocalizationManager::GetLocalizedText(const std::string& key, const std::string& fallback) {
  const LandingTable& t = Landing();
  if (!t.data) return fallback;
  const std::string* v = t.data->Find("Text", key);
  return v && !v->empty() && *v != kPlaceholder ? *v : fallback;
}

// Without a table each key counts as invalid and is logged. Unlike GetLocalizedText, this returns
// a "####" text as it stands.
std::string NewLocalizationManager::GetLocalizedString(const std::string& key) {
  const LandingTable& t = Landing();
  const std::string* v = t.data ? t.data->Find("Text", key) : nullptr;
  if (v && !v->empty()) return *v;
  engine::Log::Error("Invalid Key: " + key);
  return "";
}

}  // namespace Game::Services
