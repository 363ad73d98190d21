// The settings menu and the game reset offered after an update: the sound
// toggle keeps its state in "Global_volume" across a reload of the
// preferences, the reset erases the saved files (keeping their folders) and
// remembers when, and the reset is offered only after an update and more
// than 60 days after the last one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/screens/GameUpdateScreen.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/screens/SettingMenu.h"
#include "foundation/storage/StorageManager.h"
#include "library/DateTimeExtension.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/plugin/PlayerInfo.h"

namespace {

namespace fs = std::filesystem;
using Game::GameUpdateScreen;

class AppScreensTest : public AppShellTest {
 protected:
  // Gives null, and leaves the current screen alone, when the loaded screen is not a SettingMenu;
  // callers assert on the result before they tap anything.
  Game::SettingMenu* OpenSettings() {
    auto* menu = dynamic_cast<Game::SettingMenu*>(Game::ScreenManager::LoadScreen("SettingMenu"));
    if (menu) Game::ScreenManager::SetScreen(menu);
    return menu;
  }
};

TEST_F(AppScreensTest, TheSoundToggleIsKeptInGlobalVolumeAndShownAtOnce) {
  BootToTownMap();
  ASSERT_EQ(Game::GameManager::GlobalVolume(), 1);
  Game::SettingMenu* menu = OpenSettings();
  ASSERT_NE(menu, nullptr);
  auto* image = menu->musicButton->GetComponent<engine::Image>();
  EXPECT_EQ(image->sprite(), menu->musicOnSprite);

  TapObject("SoundToggle");
  // The default of -1 tells a missing key from a stored 0, so this passes only if the toggle
  // really wrote the preference.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Global_volume", -1), 0);
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_EQ(image->sprite(), menu->musicOffSprite);
  // Still off when the preferences are read back from their file.
  engine::PlayerPrefs::Save();
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(Game::GameManager::GlobalVolume(), 0);

  TapObject("SoundToggle");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Global_volume", -1), 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_EQ(image->sprite(), menu->musicOnSprite);
}

// Puts one file in each of two room folders and one in ResetBackup, resets through the settings,
// then checks both sides of the move: the old places are empty and the files lie under a folder
// named after the stored reset time.
TEST_F(AppScreensTest, TheResetFromTheSettingsMovesTheSavedFilesAsideKeepsTheFoldersAndRemembersWhen) {
  BootToTownMap();
  ASSERT_TRUE(Game::StorageManager::Write("premade_rooms/Clinic.json", std::string("{\"items\":[]}")));
  ASSERT_TRUE(Game::StorageManager::Write("custom_rooms/Mine.json", std::string("{\"items\":[]}")));
  // What an earlier reset kept stays where it is.
  ASSERT_TRUE(Game::StorageManager::Write("ResetBackup/SystemTabs.json", std::string("{}")));
  ASSERT_NE(OpenSettings(), nullptr);
  TapObject("ResetGame");
  auto* reset = dynamic_cast<GameUpdateScreen*>(Game::ScreenManager::Current());
  ASSERT_NE(reset, nullptr);
  // Opening the screen only asks; the animation object stays off until "Reset" is tapped, and is
  // checked again after the tap.
  EXPECT_TRUE(reset->popup->activeSelf());
  EXPECT_FALSE(reset->resetAnim->activeSelf());

  // Taken before the tap, so the stored time can't be smaller; the upper bound of 5 seconds leaves
  // room for a slow run.
  const int64_t before = Library::DateTimeExtension::ToUnixTime(Library::DateTimeExtension::Now());
  TapObject("Reset");
  const std::string root = Game::StorageManager::ExternalLocation();
  EXPECT_FALSE(fs::exists(root + "premade_rooms/Clinic.json"));
  EXPECT_FALSE(fs::exists(root + "custom_rooms/Mine.json"));
  EXPECT_TRUE(fs::is_directory(root + "premade_rooms"));
  EXPECT_TRUE(fs::is_directory(root + "custom_rooms"));
  // The default "0" keeps std::stoll from throwing if nothing was stored; the test then fails on
  // the comparison with the time before the tap.
  const int64_t erased = std::stoll(engine::PlayerPrefs::GetString(GameUpdateScreen::LAST_ERASED_TIME, "0"));
  EXPECT_GE(erased, before);
  EXPECT_LE(erased, before + 5);
  // Nothing the child made is gone from the disk: it lies under the reset's own folder.
  const std::string kept = root + "ResetBackup/erased-" + std::to_string(erased) + "/";
  // ReadJsonNow is given a name relative to the storage root, while the fs:: checks need the full
  // path in kept.
  const std::string keptName = "ResetBackup/erased-" + std::to_string(erased) + "/premade_rooms/Clinic.json";
  // Comparing the content shows that the file itself was moved, not that an empty one was made
  // under the same name.
  EXPECT_EQ(Game::StorageManager::ReadJsonNow(keptName, nullptr), nlohmann::json({{"items", nlohmann::json::array()}}));
  EXPECT_TRUE(fs::is_regular_file(kept + "custom_rooms/Mine.json"));
  EXPECT_TRUE(fs::is_regular_file(root + "ResetBackup/SystemTabs.json"));
  // The backup folder must not be moved into itself, or each reset would nest the earlier ones one
  // level deeper.
  EXPECT_FALSE(fs::exists(kept + "ResetBackup"));
  EXPECT_TRUE(reset->resetAnim->activeSelf());
  // The screen closes by itself after the animation, which leaves no current screen.
  Seconds(1.5);
  EXPECT_EQ(Game::ScreenManager::Current(), nullptr);
}

// --- when the reset is offered ---------------------------------------------------------------

struct ResetCase {
  // Also becomes the gtest name of the case, so it must be unique and hold only letters and
  // digits.
  const char* name;
  bool updated;
  // Stored "LAST_ERASED_TIME": none, text, or seconds before now.
  enum class Stored { None, Text, SecondsAgo } stored;
  // Read only when stored is Text; secondsAgo likewise counts only for SecondsAgo.
  std::string text;
  int64_t secondsAgo;
  bool offered;
};

// gtest prints the parameter with this in its messages; without it, it would fall back to dumping
// the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ResetCase& c) { return os << c.name; }

class ResetOfferTest : public AppShellTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(ResetOfferTest, IsReadyToResetFollowsTheUpdateAndTheLastReset) {
  const ResetCase& c = GetParam();
  // A fixed time handed to IsReadyToReset, so the limit can be tested to the second whatever the
  // real clock says.
  constexpr int64_t kNow = 1'800'000'000;
  Game::PlayerInfo* info = Game::PlayerInfo::GetPlayerInfo();
  // An update shows as two different versions: 1.0.0 then 1.1.0 for an updated case, 1.0.0 twice
  // otherwise.
  info->lastLaunchVersion = "1.0.0";
  info->currentLaunchVersion = c.updated ? "1.1.0" : "1.0.0";
  // Clears the key first, so that the None cases really run without a stored time.
  engine::PlayerPrefs::DeleteKey(GameUpdateScreen::LAST_ERASED_TIME);
  if (c.stored == ResetCase::Stored::Text) engine::PlayerPrefs::SetString(GameUpdateScreen::LAST_ERASED_TIME, c.text);
  if (c.stored == ResetCase::Stored::SecondsAgo)
    engine::PlayerPrefs::SetString(GameUpdateScreen::LAST_ERASED_TIME, std::to_string(kNow - c.secondsAgo));
  EXPECT_EQ(GameUpdateScreen::IsReadyToReset(kNow), c.offered);
}

// 5,184,000 seconds. Against kNow, a reset exactly that long ago is stored as 1794816000.
constexpr int64_t kSixtyDays = 60LL * 24 * 60 * 60;

// The limit is strict: a reset 5,184,000 seconds ago is not yet enough, 5,184,001 is. Text that is
// no number, or is empty, counts as never reset, so the reset is offered. Without an update
// nothing is offered, even 120 days after the last reset.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResetOfferTest,
    testing::Values(ResetCase{"FreshInstall", false, ResetCase::Stored::None, "", 0, false},
                    ResetCase{"NotUpdatedLongAfterAReset", false, ResetCase::Stored::SecondsAgo, "", 2 * kSixtyDays, false},
                    ResetCase{"UpdatedNeverReset", true, ResetCase::Stored::None, "", 0, true},
                    ResetCase{"UpdatedResetExactly60DaysAgo", true, ResetCase::Stored::SecondsAgo, "", kSixtyDays, false},
                    ResetCase{"UpdatedReset60DaysAndOneSecondAgo", true, ResetCase::Stored::SecondsAgo, "",
                              kSixtyDays + 1, true},
                    ResetCase{"UpdatedResetToday", true, ResetCase::Stored::SecondsAgo, "", 0, false},
                    ResetCase{"UpdatedStoredTextIsNoNumber", true, ResetCase::Stored::Text, "yesterday", 0, true},
                    ResetCase{"UpdatedStoredTextIsEmpty", true, ResetCase::Stored::Text, "", 0, true}),
    [](const testing::TestParamInfo<ResetCase>& i) { return std::string(i.param.name); });

}  // namespace
