/*
 * Turns the remote under-construction list into one building's badge text and decides whether the
 * update button shows. Start hides the button and passes the list on; the list is split into
 * entries, and those beginning with this building's abbreviation are decoded into a fixed text or
 * a countdown. Text changes go through SetText, which keeps label_ and the visible label in step.
 * Malformed entries are logged and read as coming soon.
 */
#include "app/navigation/UpcomingScene.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/plugin/PluginManager.h"

namespace Game::inline App {

namespace {
constexpr const char* kOwnStorePage = "https://play.google.com/store/apps/details?id=com.pelk.hospital";

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  // The loop runs one step past the end so that the last piece is closed like the others. Empty
  // pieces are kept: "a,,b" gives three, and an empty string gives one empty piece.
  for (size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == sep) {
      out.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  return out;
}

// A whole number, optionally signed, with blanks around it.
bool ParseWholeNumber(const std::string& text, int& out) {
  size_t b = text.find_first_not_of(" \t");
  size_t e = text.find_last_not_of(" \t");
  if (b == std::string::npos) return false;
  const char* first = text.data() + b;
  const char* last = text.data() + e + 1;
  // from_chars does not accept a leading plus, so it is stepped over. The number must then reach
  // the last non-blank character: " 12 " gives 12, while "12x" and a value too large for int fail.
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last && first != last;
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2) {
    // Century years are leap only when divisible by 400: 2000 has 29 days in February, 1900 has
    // 28. The month must be 1 to 12, as it indexes the table below.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
  }
  return kDays[month - 1];
}
}  // namespace

void UpcomingScene::Start() {
  // Hidden before the list is applied, because a U entry switches the button on and hiding it
  // afterwards would undo that.
  if (engine::SceneObject* b = updateNowBtn.get()) b->SetActive(false);
  ApplySceneRemainingDays(PluginManager::Instance()->UnderConstructionValue);
}

void UpcomingScene::SetText(const std::string& text) {
  label_ = text;
  if (engine::Text* t = remainingDaysText.get()) t->SetText(text);
}

int UpcomingScene::GetMonthFromChar(char letter) {
  switch (letter) {
    case 'D': return 12;
    case 'F': return 2;
    case 'J': return 1;
    case 'M': return 3;
    case 'N': return 11;
    case 'O': return 10;
    default: return 0;
  }
}

void UpcomingScene::ApplySceneRemainingDays(const std::string& data) { ApplySceneRemainingDays(data, std::time(nullptr)); }

void UpcomingScene::ApplySceneRemainingDays(const std::string& data, std::time_t now) {
  // The text set in the scene is taken over while label_ is empty, so label() is right even when
  // no entry matches.
  if (engine::Text* t = remainingDaysText.get(); t && label_.empty()) label_ = t->text();
  if (sceneAbbreviation.empty()) return;
  for (const std::string& entry : Split(data, ',')) {
    // The abbreviation must stand at the very start of the entry; a blank after the comma makes it
    // fail to match.
    if (entry.rfind(sceneAbbreviation, 0) != 0) continue;
    // The status letter is the third character: a shorter entry says nothing
    // usable about the building.
    if (entry.size() < 3) {
      engine::Log::Error("Entry too short for scene " + sceneAbbreviation + ": \"" + entry + "\"");
      SetText(kComingSoon);
      return;
    }
    const char status = entry[2];
    const std::string rest = entry.substr(3);
    if (status == 'C' || status == 'c') {
      SetText(kComingSoon);
      return;
    }
    if (status == 'U' || status == 'u') {
      SetText(kUpdateTheApp);
      if (engine::SceneObject* b = updateNowBtn.get()) b->SetActive(true);
      return;
    }
    int day = 0;
    // For abbreviation "AB", the entry "ABF12" has status F and rest "12", so it means 12
    // February. An unreadable day does not end the loop, and a later entry for the same building
    // can still replace the text.
    if (!ParseWholeNumber(rest, day)) {
      engine::Log::Error("Failed to parse day for scene " + sceneAbbreviation);
      SetText(kComingSoon);
      continue;
    }
    const int month = GetMonthFromChar(status);
    if (month == 0) {
      engine::Log::Error("Invalid month character for scene " + sceneAbbreviation);
      SetText(kComingSoon);
      return;
    }
    // The list carries no year, so the current local year is used, both for the leap day check and
    // for the opening date.
    std::tm local{};
    localtime_r(&now, &local);
    const int year = local.tm_year + 1900;
    // mktime would quietly roll 30 February over into March, so impossible days are rejected
    // before it is called.
    if (day < 1 || day > DaysInMonth(year, month)) {
      engine::Log::Error("Invalid day " + std::to_string(day) + " of month " + std::to_string(month) +
                         " for scene " + sceneAbbreviation);
      SetText(kComingSoon);
      continue;
    }
    std::tm opening{};
    opening.tm_year = local.tm_year;
    opening.tm_mon = month - 1;
    opening.tm_mday = day;
    // A negative flag lets mktime work out whether daylight saving applies on the opening day,
    // which keeps the result at local midnight.
    opening.tm_isdst = -1;
    const std::time_t openingTime = std::mktime(&opening);
    const double seconds = std::difftime(openingTime, now);
    // Part days are dropped: at noon on 9 February an opening on the 12th is 2.5 days away and
    // counts as 2.
    const long days = static_cast<long>(std::trunc(seconds / 86400.0));
    // An opening that has passed, or is 11 or more whole days ahead, shows no countdown. Under one
    // day still counts and reads as 0 days.
    if (seconds <= 0 || days > 10) {
      SetText(kComingSoon);
      return;
    }
    SetText(" Opens in " + std::to_string(days) + " days");
    engine::Log::Info("Remaining days for current scene : " + std::to_string(days));
  }
}

void UpcomingScene::OnUpdateNowBtnClicked() {
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  // Without an active scene the category just ends after the underscore.
  AnalyticsManager::Builder(EventName::UpdateNow)
      .Add(ParameterName::CategoryName, "Update Button Clicked_" + (active ? active->name() : std::string()))
      .Send();
  engine::Application::OpenURL(kOwnStorePage);
  engine::Log::Info("Update now button clicked");
}

bool UpcomingScene::ReceiveMessage(const std::string& method, const engine::MessageArg& /*arg*/) {
  if (method != "OnUpdateNowBtnClicked") return false;
  OnUpdateNowBtnClicked();
  return true;
}

void UpcomingScene::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("sceneAbbreviation", sceneAbbreviation);
  f.ref("remainingDaysText", remainingDaysText);
  f.ref("updateNowBtn", updateNowBtn);
}

}  // namespace Game::App
