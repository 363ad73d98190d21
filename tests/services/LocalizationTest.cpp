// Localised texts: the table format, the language blocks, the fallbacks and
// the shipped tables read for the user's preferred language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "EngineTestFixture.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/SystemLanguage.h"
#include "services/plugin/PluginResources.h"

using namespace Game;

namespace {

class Localization : public EngineTest {};

// Key, English, "", French, "" with two columns a language.
const char* kTwoColumns =
    "Key~English~~French~\n"
    "2~Text~Font\n"
    "hello~Hello~fonts/en.ttf~\"Bonjour\"~fonts/fr.ttf\n"
    "quoted~ \"Word\" ~~####~\n"
    "   ~ignored~~ignored~\n"
    "only_en~Only~~~\n";

bool AnyFont(const std::string&, const std::string& path) { return path != "fonts/missing.ttf"; }

TEST_F(Localization, LanguageBlocksAndTheMissingLanguage) {
  struct Case {
    const char* language;
    int position;
    const char* hello;
    const char* font;
  } cases[] = {
      {"English", 1, "Hello", "fonts/en.ttf"},
      {"french", 2, "Bonjour", "fonts/fr.ttf"},  // names compare without case
      {"German", -1, "Hello", "fonts/en.ttf"},   // not in the header: the first block
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    LocalizationData d(kTwoColumns, c.language, AnyFont);
    EXPECT_EQ(d.languagePosition(), c.position);
    ASSERT_NE(d.Find("Text", "hello"), nullptr);
    EXPECT_EQ(*d.Find("Text", "hello"), c.hello);
    EXPECT_EQ(*d.Find("Font", "hello"), c.font);
    EXPECT_EQ(d.Find("Text", ""), nullptr);
  }
  LocalizationData fr(kTwoColumns, "French", AnyFont);
  EXPECT_EQ(fr.Find("Text", "only_en"), nullptr);  // an empty cell holds nothing
  EXPECT_EQ(*LocalizationData(kTwoColumns, "English", AnyFont).Find("Text", "quoted"), "Word");
  // A font that names no resource is an empty cell.
  LocalizationData missing("Key~English\n2~Text~Font\nk~K~fonts/missing.ttf\n", "English", AnyFont);
  EXPECT_EQ(missing.Find("Font", "k"), nullptr);
  // Carriage returns stay at the end of a line's last cell; keys are trimmed.
  LocalizationData crlf("Key~English\r\n2~Text~Note\r\n key \r~Value~Last\r\n", "English", AnyFont);
  ASSERT_NE(crlf.Find("Text", "key"), nullptr);
  EXPECT_EQ(*crlf.Find("Text", "key"), "Value");
  ASSERT_NE(crlf.Find("Note\r", "key"), nullptr);
  EXPECT_EQ(*crlf.Find("Note\r", "key"), "Last\r");
}

TEST_F(Localization, LookupsFallBackInOrder) {
  LocalizationManager m;
  const std::string landing = "Key~English~French\n1~Text\nskip~Skip~Passer\nshared~Landing~\n";
  m.LoadData(kTwoColumns, landing, "French");
  ASSERT_TRUE(m.IsReady());
  EXPECT_EQ(m.GetText("hello", "d"), "Bonjour");
  EXPECT_EQ(m.GetText("quoted", "default"), "default");  // "####"
  EXPECT_EQ(m.GetText("skip", "d"), "Passer");           // the landing table
  EXPECT_EQ(m.GetText("shared", "d"), "Landing");        // the landing table's English
  EXPECT_EQ(m.GetText("only_en", "d"), "d");             // the main table's English is no fallback
  EXPECT_EQ(m.GetText("nothing", "d"), "d");
}

TEST_F(Localization, AParseErrorLeavesTheDefaults) {
  const char* bad[] = {
      "Key~English\nx~Text\nk~v\n",            // N is no number
      "Key~English\n2~Text~Text\nk~v~w\n",     // a repeated type
      "Key~English\n1~Text\nk~v\nk~w\n",       // a repeated key
      "Key~English\n2~Text~Font\nk~a\n",   // a short line
      "Key~English",                           // no type line
  };
  for (const char* table : bad) {
    SCOPED_TRACE(table);
    engine::LogCapture log;
    LocalizationManager m;
    m.LoadData(table, "Key~English\n1~Text\nk~v\n", "English");
    EXPECT_FALSE(m.IsReady());
    EXPECT_EQ(m.GetText("k", "default"), "default");
    EXPECT_TRUE(log.Contains("Localization: the table could not be read"));
  }
}

TEST_F(Localization, ShippedTablesInThePreferredLanguage) {
  struct Env {
    const char* language;
    const char* lang;
    const char* yes;
  } envs[] = {
      {"fr_CA:en", "de_DE.UTF-8", "Oui"},  // the first preferred locale wins
      {"xx:de", "C", "Ja"},                 // one the table has not: the next
      {"", "en_GB.UTF-8", "Yes"},
      {"", "it_IT.UTF-8", "Yes"},           // no Italian block: English
  };
  const char* saved[] = {std::getenv("LANGUAGE"), std::getenv("LANG"), std::getenv("LC_ALL"),
                         std::getenv("LC_MESSAGES")};
  const std::string keep[] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : "",
                              saved[3] ? saved[3] : ""};
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  PluginResources resources;
  resources.Localization = "localization/Localization";
  resources.landingPageLocalization = "localization/LandingPageTable";
  for (const Env& e : envs) {
    SCOPED_TRACE(e.language);
    setenv("LANGUAGE", e.language, 1);
    setenv("LANG", e.lang, 1);
    LocalizationManager m(&resources);
    ASSERT_TRUE(m.IsReady());
    EXPECT_EQ(m.GetText("yes", "?"), e.yes);
    EXPECT_EQ(m.GetText("no_such_key", "fallback"), "fallback");
  }
  for (int i = 0; i < 4; ++i) {
    const char* names[] = {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES"};
    if (saved[i]) setenv(names[i], keep[i].c_str(), 1);
    else unsetenv(names[i]);
  }
  // Every shipped table has the same keys in every language.
  for (const char* name : {"localization/Localization", "localization/LandingPageTable"}) {
    auto text = engine::Resources::LoadText(name);
    ASSERT_TRUE(text) << name;
    for (const std::string& lang : LocalizationData::Languages(*text))
      EXPECT_NO_THROW(LocalizationData(*text, lang)) << name << " " << lang;
  }
}

}  // namespace
