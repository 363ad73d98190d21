#pragma once
// The launch-version record: which app version ran last time and which runs
// now, so the app can tell the first run after an update.
#include <string>

namespace Game {

class PlayerInfo {
 public:
  static constexpr const char* pref_firstLaunchVersion = "firstLaunchVersion";
  static constexpr const char* pref_lastLaunchVersion = "lastLaunchVersion";
  static constexpr const char* pref_currentLaunchVersion = "currentLaunchVersion";

  std::string firstLaunchVersion;
  std::string lastLaunchVersion;
  std::string currentLaunchVersion;
  // "currentLaunchVersion" as the preferences held it before this run; empty
  // when they held none (a first start, or preferences lost).
  std::string storedLaunchVersion;

  // The one record of this run; the first call rotates the stored versions.
  static PlayerInfo* GetPlayerInfo();
  // Forget the record (a new run, for tests).
  static void ResetForNewRun();

 private:
  PlayerInfo();
};

}  // namespace Game
