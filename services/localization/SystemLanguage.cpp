/*
 * Builds a ranked list of language names from the environment, then picks the one a caller can
 * offer. AddLocale filters, translates and deduplicates each locale, so Preferred only has to feed
 * it the variables in order of rank; Choose works on the two lists it is given and reads nothing
 * else.
 */
#include "services/localization/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/platform/Application.h"

namespace Game::inline Services {

namespace {
bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void AddLocale(std::vector<std::string>& out, const std::string& locale) {
  if (locale.empty() || locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX") return;
  const std::string name = engine::Application::LanguageFromLocale(locale);
  // Codes the engine does not know come back as English; they are skipped.
  if (name == "English" && locale.rfind("en", 0) != 0) return;
  if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
}
}  // namespace

std::vector<std::string> SystemLanguage::Preferred() {
  std::vector<std::string> out;
  if (const char* list = std::getenv("LANGUAGE")) {
    std::string s = list;
    size_t start = 0;
    for (;;) {
      const size_t at = s.find(':', start);
      // For "de:fr" the first pass takes "de" (at = 2), the second starts at 3, finds no colon,
      // takes "fr" and stops. Empty pieces, as in "de::fr", are dropped by AddLocale.
      AddLocale(out, s.substr(start, at == std::string::npos ? std::string::npos : at - start));
      if (at == std::string::npos) break;
      start = at + 1;
    }
  }
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var)) AddLocale(out, v);
  if (out.empty()) out.push_back("English");
  return out;
}

std::string SystemLanguage::Choose(const std::vector<std::string>& preferred, const std::vector<std::string>& available) {
  // The outer loop runs over preferred, so the user's order wins over the order of available; the
  // result keeps the spelling used in available.
  for (const std::string& p : preferred)
    for (const std::string& a : available)
      if (SameText(p, a)) return a;
  return preferred.empty() ? "English" : preferred.front();
}

}  // namespace Game::Services
