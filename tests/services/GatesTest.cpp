// The parents' gates and the consent popup as screens: keys tapped where
// they are drawn, outcomes through the handler and the analytics event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppShellFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "services/gates/ConsentDialog.h"
#include "services/gates/ParentalGate.h"
#include "services/gates/ParentalGateAge.h"
#include "services/plugin/PluginManager.h"
#include "services/plugin/ZembraPluginConfig.h"

using namespace Game;

namespace {

constexpr const char* kGate = "GameManager/Canvas/ParentalGateAge (Clone)";
// Unlike the gate, the consent popup has no "(Clone)" at the end of its name.
constexpr const char* kConsent = "GameManager/Canvas/Consent PrivacyPolicy";

class Gates : public AppShellTest {
 protected:
  void SetUp() override {
    AppShellTest::SetUp();
    // Ages are the fixed year less the typed year, so the table of years below stays right as time
    // passes.
    ParentalGateAge::currentYear = [] { return 2026; };
    BootToTownMap();
  }
  void TearDown() override {
    ParentalGateAge::currentYear = nullptr;
    AppShellTest::TearDown();
  }

  // The handler keeps a reference to the answers, so the vector has to outlive the gate. A delay
  // of 0 shows the Close button at once; any other value holds it back.
  ParentalGateAge* Open(std::vector<bool>& answers, int delay = 0) {
    ParentalGateAge* gate =
        PluginManager::Instance()->UI->ShowParentalDialog([&answers](bool ok) { answers.push_back(ok); }, delay);
    Frames(2);
    return gate;
  }
  void Key(const std::string& key) { TapUI(std::string(kGate) + "/Panel/Keypad/" + key); }
  // Each digit names its key, so '1' taps Key1. The gate must be open and not yet checking, as
  // keys are ignored during a check.
  void Type(const std::string& digits) {
    for (char c : digits) Key(std::string("Key") + c);
  }
  // A closed gate gives "<gone>", which keeps it apart from an open gate whose answer has been
  // cleared to an empty text.
  std::string Shown() const {
    engine::Transform* t = Part(std::string(kGate) + "/Panel/AnswerBox/Answer");
    return t ? t->GetComponent<engine::Text>()->text() : "<gone>";
  }
  std::vector<std::string> Feedback() const { return EventTexts(EventName::ParentalGate); }
};

// Follows one entry: 198, Delete to 19, then 80 to make 1980. The fourth digit starts the check,
// and from there neither a digit nor Delete changes the text.
TEST_F(Gates, KeysDeleteAndTheCheckStartsHalfASecondAfterTheFourthDigit) {
  std::vector<bool> answers;
  ParentalGateAge* gate = Open(answers);
  ASSERT_NE(gate, nullptr);
  Type("198");
  EXPECT_EQ(Shown(), "198");
  Key("Delete");
  EXPECT_EQ(Shown(), "19");
  EXPECT_FALSE(gate->IsChecking());
  Type("80");
  EXPECT_EQ(Shown(), "1980");
  EXPECT_TRUE(gate->IsChecking());
  Type("5");  // ignored while the check runs
  Key("Delete");
  EXPECT_EQ(Shown(), "1980");
  // Still inside the half second, so the handler must not have been called.
  Seconds(0.3);
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 3));
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(RunUntil([&] { return Part(kGate) == nullptr; }, 1));
  EXPECT_EQ(Feedback(), std::vector<std::string>{"Pass"});
}

// Both ends of the range count as adult: 2026 less 2008 is 18 and 2026 less 1926 is 100. One year
// beyond either end fails, and so does a year in the future, which gives a negative age.
TEST_F(Gates, TheAdultRangeDecides) {
  struct Case {
    const char* year;
    bool passes;
  } cases[] = {
      {"2008", true},   // exactly 18
      {"2009", false},  // 17
      {"1926", true},   // exactly 100
      {"1925", false},  // 101
      {"2030", false},  // a year to come
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    events.clear();
    std::vector<bool> answers;
    ASSERT_NE(Open(answers), nullptr);
    Type(c.year);
    if (c.passes) {
      ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 3));
      EXPECT_EQ(answers, std::vector<bool>{true});
      EXPECT_EQ(Feedback(), std::vector<std::string>{"Pass"});
    } else {
      // A wrong year never reaches the handler, so the event is the only sign that the check is
      // over.
      ASSERT_TRUE(RunUntil([&] { return !Feedback().empty(); }, 5));
      EXPECT_EQ(Feedback(), std::vector<std::string>{"Fail"});
      EXPECT_TRUE(answers.empty());  // a wrong year calls nothing
      EXPECT_EQ(Shown(), "");        // cleared for another try
      TapUI(std::string(kGate) + "/Panel/Close");
      // The single false comes from the Close button, not from the failed year.
      EXPECT_EQ(answers, std::vector<bool>{false});
    }
    // The next round opens a gate under the same path, so this one has to be gone first.
    ASSERT_TRUE(RunUntil([&] { return Part(kGate) == nullptr; }, 1));
  }
}

TEST_F(Gates, ClosingAnswersFalseOnceAndTheDelayedCloseGrowsIn) {
  std::vector<bool> answers;
  ASSERT_NE(Open(answers), nullptr);
  Type("19");
  TapUI(std::string(kGate) + "/Panel/Close");
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(Feedback(), std::vector<std::string>{"Canceled"});
  ASSERT_TRUE(RunUntil([&] { return Part(kGate) == nullptr; }, 1));

  answers.clear();
  // With a delay of 1 the button is still missing after 3.5 seconds and has to appear within the
  // next 1.5.
  ASSERT_NE(Open(answers, 1), nullptr);
  EXPECT_EQ(Part(std::string(kGate) + "/Panel/Close"), nullptr);
  Seconds(3.5);
  EXPECT_EQ(Part(std::string(kGate) + "/Panel/Close"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Part(std::string(kGate) + "/Panel/Close") != nullptr; }, 1.5));
  // Lets the button grow before it is tapped, as the tap lands where it is drawn.
  Seconds(0.5);
  TapUI(std::string(kGate) + "/Panel/Close");
  EXPECT_EQ(answers, std::vector<bool>{false});
}

// Builds the gate by hand from a question, an answer and three keys under one root, and presses
// the buttons directly instead of tapping the screen.
TEST_F(Gates, TheTypedGateMatchesItsAnswer) {
  engine::SceneObject* root = engine::SceneObject::Create("TypedGate");
  auto* gate = root->AddComponent<ParentalGate>();
  gate->answer = "42";
  gate->question = "What is six times seven?";
  engine::SceneObject* q = engine::SceneObject::Create("Question");
  q->transform()->SetParent(root->transform());
  q->AddComponent<engine::Text>();
  q->AddComponent<QuestionText>();
  engine::SceneObject* a = engine::SceneObject::Create("Answer");
  a->transform()->SetParent(root->transform());
  a->AddComponent<engine::Text>();
  a->AddComponent<AnswerText>();
  std::vector<engine::Button*> keys;
  for (const char* k : {"4", "2", "7"}) {
    engine::SceneObject* key = engine::SceneObject::Create(k);
    // The object's name is the only place where the key's character is given, so the names must
    // stay the bare digits.
    key->transform()->SetParent(root->transform());
    keys.push_back(key->AddComponent<engine::Button>());
    key->AddComponent<PGButton>();
  }
  std::vector<bool> answers;
  gate->handler = [&](bool ok) { answers.push_back(ok); };
  // The parts need a frame to start before the question shows and the keys respond.
  Frames(2);
  EXPECT_EQ(q->GetComponent<engine::Text>()->text(), "What is six times seven?");
  keys[0]->Press();
  // 47 is as long as the answer 42, so the check begins here and fails. The handler stays silent
  // and the typed text is emptied for another try.
  keys[2]->Press();  // "47"
  EXPECT_EQ(a->GetComponent<engine::Text>()->text(), "47");
  keys[1]->Press();  // ignored while checking
  ASSERT_TRUE(RunUntil([&] { return !Feedback().empty(); }, 5));
  EXPECT_EQ(Feedback(), std::vector<std::string>{"Fail"});
  EXPECT_EQ(gate->typed, "");
  keys[0]->Press();
  keys[1]->Press();
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 3));
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(Feedback(), (std::vector<std::string>{"Fail", "Pass"}));
}

TEST_F(Gates, ConsentLinksOpenOnlyPastTheGateAndAcceptingStoresIt) {
  // Fixed here so the full address of the terms page can be compared. This fixture's TearDown does
  // not touch the host, so the test's last line puts it back.
  ZembraPluginConfig::webHost = "https://www.example.test";
  int accepted = 0;
  ConsentDialog* dialog = PluginManager::Instance()->UI->showConsentDialog([&] { ++accepted; });
  ASSERT_NE(dialog, nullptr);
  Frames(2);
  // The gate closed: nothing opens and the popup stays.
  TapUI(std::string(kConsent) + "/Panel/PrivacyPolicy");
  Frames(2);
  // Closing the gate counts as a refusal for the link only; the consent popup underneath stays
  // open and can be used again.
  TapUI(std::string(kGate) + "/Panel/Close");
  EXPECT_TRUE(engine::Application::openedUrls().empty());
  EXPECT_NE(Part(kConsent), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Part(kGate) == nullptr; }, 1));
  // Passed: the terms page opens.
  TapUI(std::string(kConsent) + "/Panel/TermsOfService");
  Frames(2);
  Type("1980");
  ASSERT_TRUE(RunUntil([&] { return !engine::Application::openedUrls().empty(); }, 3));
  EXPECT_EQ(engine::Application::openedUrls(),
            std::vector<std::string>{"https://www.example.test/co/terms_of_service.php"});
  ASSERT_TRUE(RunUntil([&] { return Part(kGate) == nullptr; }, 1));

  // Reading and passing the gate is not consent: the key is absent until Confirm is tapped, which
  // stores it, calls the handler once and closes the popup.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(ConsentDialog::CONSENT_AGREEMENT));
  TapUI(std::string(kConsent) + "/Panel/Confirm");
  EXPECT_EQ(accepted, 1);
  EXPECT_TRUE(ConsentDialog::IsConsentAgreed());
  EXPECT_EQ(Part(kConsent), nullptr);
  ZembraPluginConfig::webHost = "https://www.pelk-hospital.invalid";
}

}  // namespace
