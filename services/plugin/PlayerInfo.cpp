/*
 * Loads or creates the player's record in the preferences and keeps one copy per run in Slot.
 * GetPlayerInfo builds it on first use, and the constructor does the work: it checks the user id
 * and moves the stored launch versions along. ResetForNewRun drops the copy but not the
 * preferences, so the next call reads them as a new start would.
 */
#include "services/plugin/PlayerInfo.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace Game::inline Services {

namespace {
std::unique_ptr<PlayerInfo>& Slot() {
  static std::unique_ptr<PlayerInfo> info;
  return info;
}

bool IsGuid(const std::string& s) {
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    // The groups are 8-4-4-4-12: 32 hex digits plus 4 dashes make 36.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}
}  // namespace

std::string PlayerInfo::NewGuid() {
  std::random_device rd;
  std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
  const uint64_t a = gen(), b = gen();
  unsigned char bytes[16];
  for (int i = 0; i < 8; ++i) {
    bytes[i] = static_cast<unsigned char>(a >> (8 * i));
    bytes[8 + i] = static_cast<unsigned char>(b >> (8 * i));
  }
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // variant
  char out[37];
  std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return out;
}

PlayerInfo::PlayerInfo() {
  using engine::PlayerPrefs::GetString;
  using engine::PlayerPrefs::SetString;
  // The id is kept, so the same player is the same user on every run; a
  // stored value that is not an id is replaced.
  userID = GetString(pref_userID, "");
  if (!IsGuid(userID)) {
    if (!userID.empty()) engine::Log::Warning("PlayerInfo: the stored user id is not an id; a new one is made");
    userID = NewGuid();
    SetString(pref_userID, userID);
  }
  const std::string app = engine::Application::version();
  firstLaunchVersion = GetString(pref_firstLaunchVersion, app);
  // Has to be read before the end of the constructor overwrites the key. With "1.2" stored and
  // "1.3" running, last becomes "1.2" and current "1.3"; with nothing stored, both become the
  // running version and storedLaunchVersion stays empty.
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
    // ResetForNewRun leaves this flag set; otherwise each new run would add one more hook.
    hooked = true;
    // A fresh world is a fresh run (tests): the versions rotate again.
    engine::World::Get().AddResetHook([] { ResetForNewRun(); });
  }
  if (!Slot()) Slot().reset(new PlayerInfo());
  // Slot keeps ownership: the pointer is dead after ResetForNewRun, so do not hold it across a
  // world reset.
  return Slot().get();
}

void PlayerInfo::ResetForNewRun() { Slot().reset(); }

}  // namespace Game::Services
