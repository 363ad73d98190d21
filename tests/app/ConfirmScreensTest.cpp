// The photo question, the first-play gift and the two character
// confirmations, driven through the real game: each opens, its buttons do
// what they say, and the back key closes it (CharacterSave also lets the
// back key leave the room).
#include <gtest/gtest.h>

#include <string>

#include "AppShellFixture.h"
#include "foundation/screens/CharacterResetScreen.h"
#include "foundation/screens/CharacterSave.h"
#include "foundation/screens/PermissionScreen.h"
#include "foundation/screens/ScreenManager.h"
#include "app/ui/ChooseCharacterScreen.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Game::ScreenManager;

// The tests open a screen directly through ScreenManager instead of playing up to the moment the
// game would show it, then use its buttons or the back key. They check what the screen did,
// whether it is still current, and which scene is active.
class ConfirmScreensTest : public AppShellTest {
 protected:
  // Returns null when the screen is missing or is not a T, and then nothing is made current.
  // Callers must check the result before using it.
  template <class T>
  T* Open(const std::string& name) {
    auto* s = dynamic_cast<T*>(ScreenManager::LoadScreen(name));
    if (s) ScreenManager::SetScreen(s);
    return s;
  }
  // A failed assertion here returns from this helper only, so each caller checks HasFatalFailure()
  // right after it and stops.
  void InClinic() {
    BootToTownMap();
    NoCharactersStanding();
    PressPlay();
    Seconds(1);
    ASSERT_TRUE(OpenBuilding("Clinic", "Clinic"));
  }
  // Needs an open room. Tests compare the count before and after, so objects of that name already
  // in the room do not matter.
  int CountNamed(const std::string& name) const {
    int n = 0;
    for (auto& [key, o] : Room()->iObjects)
      if (o->GetName() == name) ++n;
    return n;
  }
};

// --- the photo question ----------------------------------------------------------------------

struct PermissionCase {
  // Also becomes the suffix of the test's name, so it may hold only letters, digits and
  // underscores and must be unique in the suite.
  const char* name;
  int stored;  // "MediaPermission" before; -1: none
  const char* button;  // tapped; null: the back key
  int storedAfter;     // -1: none
  // What the callback must receive, which can differ from the stored value.
  bool answer;
};

// GoogleTest prints the parameter with this in its messages; without it the struct would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const PermissionCase& c) { return os << c.name; }

class PermissionScreenTest : public ConfirmScreensTest, public testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionScreenTest, TheAnswerIsStoredAndHandedToTheOpener) {
  const PermissionCase& c = GetParam();
  BootToTownMap();
  // An earlier value must not decide the case, so the key goes first and a stored of -1 really
  // means no key.
  engine::PlayerPrefs::DeleteKey(Game::PermissionScreen::kMediaPermission);
  if (c.stored >= 0) engine::PlayerPrefs::SetInt(Game::PermissionScreen::kMediaPermission, c.stored);
  auto* screen = Open<Game::PermissionScreen>("PermissionScreen");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->messageText->text(), "Allow Pelk Hospital to access photos on your device?");
  // Drawn above everything else on the canvas.
  EXPECT_EQ(screen->transform()->GetSiblingIndex(), screen->transform()->parent()->childCount() - 1);
  int calls = 0;
  // Starts as the opposite of the expected answer, so a callback that never runs cannot pass by
  // luck.
  bool answer = !c.answer;
  screen->SetPermissionCallback([&](bool granted) {
    ++calls;
    answer = granted;
  });

  if (c.button)
    TapObject(c.button);
  else
    Back();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(answer, c.answer);
  // The back key must close the screen and go no further: the town map stays the active scene.
  EXPECT_EQ(ScreenManager::Current(), nullptr);
  EXPECT_EQ(ActiveScene(), "LevelSelectionScene");
  // HasKey tells "nothing stored" from a stored 0, which is what Deny leaves.
  if (c.storedAfter < 0) {
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Game::PermissionScreen::kMediaPermission));
  } else {
    // Written to the file at once.
    engine::PlayerPrefs::Reload();
    // The default of -1 matches neither 0 nor 1, so a key lost in the reload fails the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Game::PermissionScreen::kMediaPermission, -1), c.storedAfter);
  }
}

// Going back is not an answer: with 1 stored, the callback gets false yet the 1 stays, and with
// nothing stored, no key is created. Deny, in contrast, overwrites the 1 with 0.
INSTANTIATE_TEST_SUITE_P(Cases, PermissionScreenTest,
                         testing::Values(PermissionCase{"Allow", -1, "Allow", 1, true},
                                         PermissionCase{"DenyAfterAllow", 1, "Deny", 0, false},
                                         PermissionCase{"BackKeepsTheAllowedAnswer", 1, nullptr, 1, false},
                                         PermissionCase{"BackStoresNothing", -1, nullptr, -1, false}),
                         [](const testing::TestParamInfo<PermissionCase>& i) { return std::string(i.param.name); });

// --- the first-play gift ---------------------------------------------------------------------

TEST_F(ConfirmScreensTest, TheChosenOptionDropsTheGiftIntoTheRoom) {
  InClinic();
  if (HasFatalFailure()) return;
  // Removed first, so that the 1 read below can only come from opening the screen.
  engine::PlayerPrefs::DeleteKey(Game::ChooseCharacterScreen::kNewGamePlay);
  auto* screen = Open<Game::ChooseCharacterScreen>("ChooseCharacterScreen");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Game::ChooseCharacterScreen::kNewGamePlay, 0), 1);
  EXPECT_FALSE(screen->selectedImage->gameObject()->activeSelf());
  ASSERT_FALSE(screen->okButton->interactable());
  const int balls = CountNamed("Ball");

  // OK does nothing until an option is chosen.
  TapObject("Ok");
  EXPECT_EQ(ScreenManager::Current(), screen);
  TapObject("Nurse");
  EXPECT_EQ(screen->gameName, "Nurse");
  EXPECT_TRUE(screen->okButton->interactable());
  // One marker serves all options: a tap moves it under the chosen one, and its anchored position
  // of (0, 0) shows that no offset from the previous parent remains.
  engine::Transform* marker = screen->selectedImage.get();
  EXPECT_TRUE(marker->gameObject()->activeSelf());
  EXPECT_EQ(marker->parent()->gameObject()->GetName(), "Nurse");
  EXPECT_EQ(dynamic_cast<engine::RectTransform*>(marker)->anchoredPosition(), engine::Vector2(0, 0));
  EXPECT_TRUE(log.Contains("game type selected: Nurse"));
  // A second choice replaces the first, and the later event check relies on this.
  TapObject("Doctor");
  EXPECT_EQ(screen->gameName, "Doctor");
  EXPECT_EQ(marker->parent()->gameObject()->GetName(), "Doctor");

  TapObject("Ok");
  EXPECT_EQ(ScreenManager::Current(), nullptr);
  // Exactly one event with the confirmed choice: the earlier tap on Nurse must not have sent its
  // own.
  EXPECT_EQ(EventTexts("Corvel"), std::vector<std::string>{"Doctor"});
  ASSERT_EQ(CountNamed("Ball"), balls + 1);
  Core::IObject* gift = nullptr;
  for (auto& [key, o] : Room()->iObjects)
    if (o->GetName() == "Ball") gift = o;  // the newest has the highest key
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->transform()->parent(), Room()->transform());
  // Checked before time runs on, because the gift may still move while it settles. It must start
  // at the camera's x, where the player is looking.
  EXPECT_NEAR(gift->transform()->position().x, engine::Camera::main()->transform()->position().x, 0.01f);
  Seconds(2);
  // Still in the room after it settled, and the room keeps taking taps.
  EXPECT_EQ(CountNamed("Ball"), balls + 1);
  EXPECT_EQ(ActiveScene(), "Clinic");
}

TEST_F(ConfirmScreensTest, TheBackKeyClosesTheFirstPlayChoiceWithoutAGift) {
  InClinic();
  if (HasFatalFailure()) return;
  const int balls = CountNamed("Ball");
  ASSERT_NE(Open<Game::ChooseCharacterScreen>("ChooseCharacterScreen"), nullptr);
  // An option is chosen before going back, to show that a choice without OK gives neither a gift
  // nor an event.
  TapObject("Patient");
  Back();
  EXPECT_EQ(ScreenManager::Current(), nullptr);
  EXPECT_EQ(CountNamed("Ball"), balls);
  EXPECT_TRUE(EventTexts("Corvel").empty());
  // The wait gives a wrongly started scene change time to show; the back key must close the screen
  // without also leaving the room.
  Seconds(0.5);
  EXPECT_EQ(ActiveScene(), "Clinic");
}

TEST_F(ConfirmScreensTest, AnUnknownGiftIsReportedAndTheChoiceStillCloses) {
  BootToTownMap();
  auto* screen = Open<Game::ChooseCharacterScreen>("ChooseCharacterScreen");
  ASSERT_NE(screen, nullptr);
  // Replaced on the open screen before OK is tapped, so the failure happens while the choice is
  // being confirmed.
  screen->giftGuid = "00000000000000000000000000000000";
  TapObject("Patient");
  TapObject("Ok");
  EXPECT_EQ(ScreenManager::Current(), nullptr);
  EXPECT_TRUE(log.Contains("gift 00000000000000000000000000000000 not found"));
  // The choice is still reported although no gift could be made.
  EXPECT_EQ(EventTexts("Corvel"), std::vector<std::string>{"Patient"});
  Seconds(0.5);
  EXPECT_EQ(ActiveScene(), "LevelSelectionScene");
}

// --- the character confirmations -------------------------------------------------------------

struct ConfirmCase {
  // Each row gives one screen, one way out of it and everything that must follow, so a button that
  // does too much fails as well as one that does too little.
  const char* name;
  const char* screen;
  const char* button;  // tapped; null: the back key
  int actions;         // the opener's action ran
  int cancels;         // the opener's cancel action ran
  bool stillOpen;
  bool leftTheRoom;
};

std::ostream& operator<<(std::ostream& os, const ConfirmCase& c) { return os << c.name; }

class CharacterConfirmTest : public ConfirmScreensTest, public testing::WithParamInterface<ConfirmCase> {};

TEST_P(CharacterConfirmTest, TheButtonsAndTheBackKeyDoWhatTheySay) {
  const ConfirmCase& c = GetParam();
  InClinic();
  if (HasFatalFailure()) return;
  int actions = 0, cancels = 0;
  // Held as the base type so that the check after the tap can compare either screen with the
  // current one.
  Game::UIScreen* screen = nullptr;
  if (std::string(c.screen) == "CharacterSave") {
    auto* save = Open<Game::CharacterSave>("CharacterSave");
    ASSERT_NE(save, nullptr);
    save->callBack = [&] { ++actions; };
    save->cancelCallBack = [&] { ++cancels; };
    screen = save;
  } else {
    auto* reset = Open<Game::CharacterResetScreen>("CharacterResetScreen");
    ASSERT_NE(reset, nullptr);
    // No cancel action is set on this screen, so its rows must expect 0 cancels.
    reset->callBack = [&] { ++actions; };
    screen = reset;
  }

  if (c.button)
    TapObject(c.button);
  else
    Back();
  EXPECT_EQ(actions, c.actions);
  EXPECT_EQ(cancels, c.cancels);
  // When the screen should stay, it must be this very one that is current; otherwise no screen may
  // be.
  EXPECT_EQ(ScreenManager::Current(), c.stillOpen ? screen : nullptr);
  if (c.leftTheRoom) {
    EXPECT_TRUE(WaitScene("LevelSelectionScene"));
  } else {
    // Staying can only be shown by waiting: a scene change begun by mistake gets a second to
    // appear.
    Seconds(1);
    EXPECT_EQ(ActiveScene(), "Clinic");
  }
}

// On CharacterSave, DontSave and the back key both leave the room, but only DontSave runs the
// cancel action, while Cross closes the screen and stays. Save leaves its screen open after the
// action, whereas ResetCharacter closes its own. None of the reset rows leaves the room.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterConfirmTest,
    testing::Values(ConfirmCase{"SaveRunsTheActionAndStaysOpen", "CharacterSave", "Save", 1, 0, true, false},
                    ConfirmCase{"SaveCrossOnlyCloses", "CharacterSave", "Cross", 0, 0, false, false},
                    ConfirmCase{"DontSaveCancelsAndLeaves", "CharacterSave", "DontSave", 0, 1, false, true},
                    ConfirmCase{"SaveBackClosesAndLeaves", "CharacterSave", nullptr, 0, 0, false, true},
                    ConfirmCase{"ResetRunsTheActionAndCloses", "CharacterResetScreen", "ResetCharacter", 1, 0, false,
                                false},
                    ConfirmCase{"KeepOnlyCloses", "CharacterResetScreen", "KeepCharacter", 0, 0, false, false},
                    ConfirmCase{"ResetBackOnlyCloses", "CharacterResetScreen", nullptr, 0, 0, false, false}),
    [](const testing::TestParamInfo<ConfirmCase>& i) { return std::string(i.param.name); });

}  // namespace
