// The "coming soon" badge reads the remote under-construction list, with
// bounds checks on every entry: bad entries read "Coming soon" and are logged.
#include <gtest/gtest.h>

#include <ctime>

#include "EngineTestFixture.h"
#include "app/navigation/UpcomingScene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace {

// Feeds the badge list texts together with fixed local times and checks its label, its log lines
// and the update button. Since both the list and the time are passed in, no download or real clock
// is involved. One table holds the cases, and each runs in a freshly reset world; a second test
// checks the month letters by themselves.
std::time_t Local(int year, int month, int day, int hour = 0, int minute = 0) {
  std::tm t{};
  // The tm struct counts years from 1900 and months from 0, so December 2024 is stored as 124 and
  // 11.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  // Lets mktime work out whether summer time applies; the zero from the initialiser would claim
  // standard time and could shift summer dates by an hour.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// Entries are an abbreviation, a letter and, for a month letter, a day: "HsD21" is Hs on 21
// December. The letter U asks for an app update instead.
constexpr const char* kDefault = "PzU,IcU,HsD21,PsD30,CsD10,CcD8,SsD30";

struct Case {
  const char* abbreviation;
  const char* data;
  std::time_t now;
  // "authored" is a marker, not a text of the badge: it means the label must stay untouched.
  const char* label;
  const char* logged;  // a fragment of an error line, or ""
  bool updateButton = false;
};

TEST(UpcomingSceneTest, TheLabelFollowsTheListEntryOfItsBuilding) {
  // Whole days count to midnight at the start of the opening day: 15 December 10:00 to the 21st is
  // 5 days and 14 hours, so 5. Ten days are still shown, eleven are not. A bad month letter ends
  // the search, while an unreadable day moves on to the next entry of the same building.
  const Case cases[] = {
      {"Hs", kDefault, Local(2024, 12, 15, 10), " Opens in 5 days", ""},
      {"Hs", kDefault, Local(2024, 12, 20, 10), " Opens in 0 days", ""},
      {"Hs", kDefault, Local(2024, 12, 21, 0), "Coming soon", ""},
      {"Hs", kDefault, Local(2024, 12, 1, 10), "Coming soon", ""},   // 19 days ahead
      {"Hs", "HsD21", Local(2024, 12, 11, 0), " Opens in 10 days", ""},
      {"Hs", "HsD21", Local(2024, 12, 9, 23, 59), "Coming soon", ""},  // 11 whole days
      {"Hs", "HsJ5", Local(2024, 12, 1, 10), "Coming soon", ""},       // no roll-over to next year
      {"Pz", kDefault, Local(2024, 12, 15, 10), "Update The App", "", true},
      {"Cc", "CcC", Local(2024, 12, 15), "Coming soon", ""},
      {"Hs", "HsQ5", Local(2024, 12, 1), "Coming soon", "Invalid month character for scene Hs"},
      {"Hs", "HsE5,HsD21", Local(2024, 12, 15, 10), "Coming soon", "Invalid month character for scene Hs"},
      {"Hs", "HsDxx,HsD21", Local(2024, 12, 15, 10), " Opens in 5 days", "Failed to parse day for scene Hs"},
      // Bounds: too short to hold a status letter, and a day the month does not have.
      {"Hs", "Hs", Local(2024, 12, 15), "Coming soon", "Entry too short for scene Hs"},
      {"H", "H", Local(2024, 12, 15), "Coming soon", "Entry too short for scene H"},
      {"Hs", "HsF30", Local(2024, 2, 1), "Coming soon", "Invalid day 30 of month 2 for scene Hs"},
      {"Hs", "HsF29", Local(2023, 2, 20), "Coming soon", "Invalid day 29 of month 2 for scene Hs"},
      {"Hs", "HsF29", Local(2024, 2, 20), " Opens in 9 days", ""},
      {"Hs", "HsD0", Local(2024, 12, 1), "Coming soon", "Invalid day 0 of month 12"},
      {"Hs", "HsD-3", Local(2024, 12, 1), "Coming soon", "Invalid day -3"},
      {"Hs", "HsD99999999999999", Local(2024, 12, 1), "Coming soon", "Failed to parse day"},
      {"Xx", kDefault, Local(2024, 12, 15), "authored", ""},
  };
  for (const Case& c : cases) {
    engine::World::Get().Reset();
    // Made anew for each case, so that an error logged by an earlier one cannot satisfy or spoil
    // the check below.
    engine::LogCapture log;
    auto* o = engine::SceneObject::Create("Badge");
    auto* update = engine::SceneObject::Create("Update");
    update->SetActive(false);
    auto* badge = o->AddComponent<Game::UpcomingScene>();
    badge->sceneAbbreviation = c.abbreviation;
    badge->updateNowBtn = update;
    badge->ApplySceneRemainingDays("", 0);  // nothing matches: the authored text stays
    EXPECT_EQ(badge->label(), "");
    if (std::string(c.label) != "authored") {
      badge->ApplySceneRemainingDays(c.data, c.now);
      EXPECT_EQ(badge->label(), c.label) << c.abbreviation << " " << c.data;
    } else {
      badge->ApplySceneRemainingDays(c.data, c.now);
      EXPECT_EQ(badge->label(), "") << c.data;
    }
    if (*c.logged) EXPECT_TRUE(log.Contains(c.logged)) << c.data;
    else EXPECT_FALSE(log.Contains("scene " + std::string(c.abbreviation))) << c.data;
    EXPECT_EQ(update->activeSelf(), c.updateButton) << c.data;
  }
}

TEST(UpcomingSceneTest, MonthLetters) {
  // Zero stands for no month: unlisted letters and lower case both give it.
  const std::pair<char, int> letters[] = {{'D', 12}, {'F', 2}, {'J', 1}, {'M', 3}, {'N', 11}, {'O', 10}, {'E', 0}, {'d', 0}};
  for (auto [letter, month] : letters) EXPECT_EQ(Game::UpcomingScene::GetMonthFromChar(letter), month) << letter;
}

}  // namespace
