#pragma once
// The player's record: a user id that stays the same from run to run, and
// the launch versions (which app version ran first, last time and now), so
// the app can tell the first run after an update.
#include <string>

namespace Game::inline Services {

class PlayerInfo {
 public:
  static constexpr const char* pref_userID = "userID";
  static constexpr const char* pref_firstLaunchVersion = "firstLaunchVersion";
  static constexpr const char* pref_lastLaunchVersion = "lastLaunchVersion";
  static constexpr const char* pref_currentLaunchVersion = "currentLaunchVersion";

  std::string userID;
  std::string firstLaunchVersion;
  std::string lastLaunchVersion;
  std::string currentLaunchVersion;
  // "currentLaunchVersion" as the preferences held it before this run; empty
  // when they held none (a first start, or preferences lost).
  std::string storedLaunchVersion;

  // The one record of this run; the first call rotates the stored versions
  // and stores a new user id when there is none.
  static PlayerInfo* GetPlayerInfo();
  // Forget the record (a new run, for tests).
  static void ResetForNewRun();
  // A random GUID in its 36-character hyphenated form.
  static std::string NewGuid();

 private:
  PlayerInfo();
};

}  // namespace Game::Services