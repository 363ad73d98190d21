#include "services/plugin/PlayerInfo.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

namespace Game {

namespace {
std::unique_ptr<PlayerInfo>& Slot() {
  static std::unique_ptr<PlayerInfo> info;
  return info;
}
}  // namespace

PlayerInfo::PlayerInfo() {
  using engine::PlayerPrefs::GetString;
  using engine::PlayerPrefs::SetString;
  const std::string app = engine::Application::version();
  firstLaunchVersion = GetString(pref_firstLaunchVersion, app);
  storedLaunchVersion = GetString(pref_currentLaunchVersion, "");
  const std::string previous = storedLaunchVersion.empty() ? app : storedLaunchVersion;
  SetString(pref_firstLaunchVersion, firstLaunchVersion);
  SetString(pref_lastLaunchVersion, previous);
  lastLaunchVersion = previous;
  currentLaunchVersion = app;
  SetString(pref_currentLaunchVersion, currentLaunchVersion);
}

PlayerInfo* PlayerInfo::GetPlayerInfo() {
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    // A fresh world is a fresh run (tests): the versions rotate again.
    engine::World::Get().AddResetHook([] { ResetForNewRun(); });
  }
  if (!Slot()) Slot().reset(new PlayerInfo());
  return Slot().get();
}

void PlayerInfo::ResetForNewRun() { Slot().reset(); }

}  // namespace Game
