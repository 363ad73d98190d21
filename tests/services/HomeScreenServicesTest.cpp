// The services where the child and the parent meet them on the home screen:
// the first-run consent popup and the cross-promotion strip.
#include <gtest/gtest.h>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/gates/ConsentDialog.h"

namespace {

class HomeScreenServices : public AppShellTest {
 protected:
  void OpenHome() {
    BootToTownMap();
    ASSERT_TRUE(Game::GameManager::LoadScene("HomeScreen", {{"nextSceneType", "PRE_SCENE_SELECTION"}}));
    ASSERT_TRUE(WaitScene("HomeScreen"));
  }
};

TEST_F(HomeScreenServices, TheConsentPopupComesUntilAcceptedAndTheSettingsBringItBack) {
  const std::string popup = "GameManager/Canvas/Consent PrivacyPolicy";
  OpenHome();
  ASSERT_TRUE(RunUntil([&] { return Part(popup) != nullptr; }, 2));
  TapUI(popup + "/Panel/Confirm");
  EXPECT_TRUE(Game::ConsentDialog::IsConsentAgreed());
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(Game::ConsentDialog::CONSENT_AGREEMENT));
  Frames(2);
  EXPECT_EQ(Part(popup), nullptr);
  // Home again: no popup this time.
  TapUI("PlayButton");
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  ASSERT_TRUE(Game::GameManager::LoadScene("HomeScreen", {{"nextSceneType", "PRE_SCENE_SELECTION"}}));
  ASSERT_TRUE(WaitScene("HomeScreen"));
  Seconds(1.5);
  EXPECT_EQ(Part(popup), nullptr);
  // The town map's privacy button shows it again, and accepting rewrites it.
  TapUI("PlayButton");
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  engine::PlayerPrefs::SetString(Game::ConsentDialog::CONSENT_AGREEMENT, "old");
  TapUI("TownCanvas/PrivacyButton");
  ASSERT_TRUE(RunUntil([&] { return Part(popup) != nullptr; }, 1));
  TapUI(popup + "/Panel/Confirm");
  EXPECT_NE(engine::PlayerPrefs::GetString(Game::ConsentDialog::CONSENT_AGREEMENT), "old");
}

}  // namespace
