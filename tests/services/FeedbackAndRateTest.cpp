// The feedback form and the rate-the-app prompt through their screens, the
// form posting to a server the test runs on 127.0.0.1.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppShellFixture.h"
#include "LocalHttpServer.h"
#include "foundation/GameManager.h"
#include "foundation/screens/ScreenManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "services/feedback/FeedbackSender.h"
#include "services/plugin/PluginManager.h"
#include "services/plugin/ZembraPluginConfig.h"
#include "services/rateus/InAppRateUs.h"
#include "services/rateus/VuzozaRazAraz.h"

using namespace Game;

namespace {

constexpr const char* kFeedback = "GameManager/Canvas/FeedbackForm (Clone)";
constexpr const char* kRate = "GameManager/Canvas/RateUs (Clone)";
constexpr const char* kPath = "/pelk/pelk_hospital_feedback.php";

// Undoes form encoding: a plus becomes a space and %26 becomes '&'. The index moves on by two
// after an escape and the loop adds the third step. A percent sign with fewer than two characters
// behind it is copied as it is; two that are not hex digits would make stoi throw.
std::string UrlDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') out += ' ';
    else if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else out += s[i];
  }
  return out;
}

class FeedbackAndRate : public AppShellTest {
 protected:
  // The server address, its answer and the recording review service are in place before the boot,
  // so nothing started by it reaches a real host or store. The prompt's own timer is stopped last,
  // since it exists only after the boot.
  void SetUp() override {
    AppShellTest::SetUp();
    ZembraPluginConfig::webHost = server.base();
    server.Set(kPath, {200, "ok"});
    review = std::make_shared<RecordingReviewService>();
    InAppRateUs::SetService(review);
    BootToTownMap();
    // No prompt of its own in the way of these tests.
    if (auto* prompt = PluginManager::Instance()->VuzozaRazAraz.get()) prompt->StopTimer();
  }
  // The host is a static and is put back once the app has been torn down.
  void TearDown() override {
    AppShellTest::TearDown();
    ZembraPluginConfig::webHost = "https://www.pelk-hospital.invalid";
  }
  // Needs the town map in front with no other screen over it. The frames after each tap let the
  // new screen appear before its parts are looked up.
  void OpenFromSettings(const char* button) {
    TapUI("TownCanvas/SettingsButton");
    Frames(2);
    TapUI(std::string("GameManager/Canvas/SettingMenu (Clone)/Panel/") + button);
    Frames(2);
  }
  // The tap comes first because typed text goes to the field that has the focus.
  void Type(const std::string& text) {
    TapUI(std::string(kFeedback) + "/Panel/Message");
    engine::Input::TextInput(text);
    Frames(2);
  }
  // The server counts a request before the app has handled the reply. Waiting for the pending
  // count to fall to zero as well means the form's request has come to its end.
  bool Posted() {
    return RunUntil([&] { return server.Count(kPath) > 0 && engine::Http::PendingCount() == 0; }, 10);
  }

  LocalHttpServer server;
  std::shared_ptr<RecordingReviewService> review;
};

TEST_F(FeedbackAndRate, SendPostsTheTextAndTheDeviceReportInTheMessageField) {
  OpenFromSettings("Feedback");
  ASSERT_NE(Part(kFeedback), nullptr);
  // Holds a space, an ampersand, an equals sign and a percent sign, the characters that would
  // split or alter a form field if they were sent unencoded.
  Type("Hi & thanks = 100%");
  TapUI(std::string(kFeedback) + "/Panel/Send");
  EXPECT_EQ(Part(kFeedback), nullptr);  // closes at once
  ASSERT_TRUE(Posted());
  ASSERT_TRUE(RunUntil([&] { return log.Contains("Form upload complete!"); }, 5));
  const auto req = server.requests().back();
  EXPECT_EQ(req.method, "POST");
  ASSERT_EQ(req.body.rfind("message=", 0), 0u);
  EXPECT_EQ(req.body.find('&'), std::string::npos);  // one field, its text encoded
  // 8 is the length of "message=".
  const std::string message = UrlDecode(req.body.substr(8));
  const DeviceReport d = DeviceReport::Current();
  EXPECT_EQ(message, "Hi & thanks = 100%" + d.Text());
  EXPECT_EQ(d.Text().rfind("\n\n\nApp Name - " + engine::Application::productName() + "\nApp version - ", 0), 0u);
  EXPECT_NE(d.Text().find("\nSystem Memory Size - " + std::to_string(engine::Application::systemMemorySizeMB()) +
                          " MB\nProcessor Type - "),
            std::string::npos);
}

// Covers two ways of sending nothing: pressing Send on an empty form, which logs and closes, and
// leaving a filled form with Back.
TEST_F(FeedbackAndRate, EmptyOrClosedSendsNothing) {
  OpenFromSettings("Feedback");
  TapUI(std::string(kFeedback) + "/Panel/Send");
  EXPECT_TRUE(log.Contains("***** feedback is empty *****"));
  EXPECT_EQ(Part(kFeedback), nullptr);
  OpenFromSettings("Feedback");
  Type("Not sent");
  Back();
  EXPECT_EQ(Part(kFeedback), nullptr);
  // A post would go out in the background, so the test lets a second pass before it trusts the
  // empty request list.
  Seconds(1);
  EXPECT_TRUE(server.requests().empty());
  // A report in the Part's order with 3000 MB and two letters.
  DeviceReport r;
  r.systemMemoryMB = 3000;
  const std::string body = FeedbackSender::BuildMessage("ok", r);
  EXPECT_EQ(body.rfind("ok\n\n\nApp Name - ", 0), 0u);
  EXPECT_NE(body.find("\nSystem Memory Size - 3000 MB\nProcessor Type - "), std::string::npos);
}

// Indices count from zero, so 4 is the fifth star. Four or five stars answer true and launch the
// review, three answer false and do nothing more, one or two answer false and open the feedback
// form.
TEST_F(FeedbackAndRate, SubmitWaitsForAStarAndTheStarsDecide) {
  struct Case {
    std::vector<int> taps;  // star indices, in order
    std::vector<bool> answers;
    bool review, feedback;
  } cases[] = {
      {{4}, {true}, true, false},
      {{3}, {true}, true, false},
      {{4, 2}, {false}, false, false},  // the third star after the fifth: three
      {{1}, {false}, false, true},
      {{0}, {false}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps.back());
    std::vector<bool> answers;
    ASSERT_NE(PluginManager::Instance()->UI->ShowRateUsWithFeedback([&](bool ok) { answers.push_back(ok); }),
              nullptr);
    Frames(2);
    EXPECT_TRUE(gm()->isRateUsDialogPopped);
    auto* submit = Part(std::string(kRate) + "/Panel/Submit")->GetComponent<engine::Button>();
    EXPECT_FALSE(submit->interactable());
    for (int i : c.taps) TapUI(std::string(kRate) + "/Panel/Stars/Star" + std::to_string(i));
    EXPECT_TRUE(submit->interactable());
    // The launch count runs on through all the cases, so each compares it with its value just
    // before Submit.
    const int launches = review->launches;
    TapUI(std::string(kRate) + "/Panel/Submit");
    Frames(3);
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(Part(kRate), nullptr);
    EXPECT_EQ(review->launches > launches, c.review);
    EXPECT_EQ(Part(kFeedback) != nullptr, c.feedback);
    // The form would cover the next round's prompt, so it is closed first.
    if (c.feedback) Back();
    Frames(2);
  }
  // Two of the five cases reach the review, which gives two events.
  EXPECT_EQ(EventTexts(EventName::RateUs), (std::vector<std::string>{"NativeRateUsCalled", "NativeRateUsCalled"}));
}

TEST_F(FeedbackAndRate, AFailedReviewOpensTheStorePageOnce) {
  review->reviewsSucceed = false;
  InAppRateUs::Rate();
  Frames(3);
  EXPECT_EQ(engine::Application::openedUrls(),
            std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.pelk.hospital"});
  // No ticket at all: the forced request fails and opens the page, once.
  engine::Application::ClearOpenedUrls();
  review->ticketsSucceed = false;
  // Drops the ticket kept from the first attempt, so the next call has to ask for a new one and
  // meets the failure set above.
  InAppRateUs::Instance()->playReviewInfo.clear();
  InAppRateUs::Rate();
  Frames(3);
  EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
  // One event from each of the two attempts, since the event list was not cleared between them.
  EXPECT_EQ(EventTexts(EventName::RateUs), (std::vector<std::string>{"DirectURLOpened", "DirectURLOpened"}));
  EXPECT_FALSE(InAppRateUs::Instance()->isReviewInProgress);
}

TEST_F(FeedbackAndRate, ThePromptComesOnceAfterThreeMinutesOfCalmPlay) {
  VuzozaRazAraz* prompt = PluginManager::Instance()->VuzozaRazAraz.get();
  ASSERT_NE(prompt, nullptr);
  // Starts the count from zero, as the boot may already have added to it.
  prompt->time = 0;
  prompt->TryShowDialog();
  // Ten seconds short of the three minutes.
  Seconds(170);
  EXPECT_EQ(Part(kRate), nullptr);
  // A finger on the screen holds it back.
  Run(nlohmann::json::array({{{"down", {10, 10}}, {"id", 3}}}));
  // 170 and 15 make 185 seconds, past the limit, yet the held finger keeps the prompt away. It
  // comes soon after the finger lifts, without a new three-minute wait.
  Seconds(15);
  EXPECT_EQ(Part(kRate), nullptr);
  Run(nlohmann::json::array({{{"up", {10, 10}}, {"id", 3}}}));
  ASSERT_TRUE(RunUntil([&] { return Part(kRate) != nullptr; }, 1));
  EXPECT_TRUE(gm()->isRateUsDialogPopped);
  TapUI(std::string(kRate) + "/Panel/Stars/Star4");
  TapUI(std::string(kRate) + "/Panel/Submit");
  Frames(3);
  EXPECT_TRUE(VuzozaRazAraz::IsRated());
  // Once the app is rated the prompt is no longer needed and has removed itself.
  EXPECT_EQ(PluginManager::Instance()->VuzozaRazAraz.get(), nullptr);
}

TEST_F(FeedbackAndRate, NoPromptWhenRatedShownOrInTheCreator) {
  VuzozaRazAraz* prompt = PluginManager::Instance()->VuzozaRazAraz.get();
  VuzozaRazAraz::SetRated(true);
  prompt->TryShowDialog();
  EXPECT_FALSE(prompt->IsCounting());
  VuzozaRazAraz::SetRated(false);
  gm()->isRateUsDialogPopped = true;
  prompt->TryShowDialog();
  EXPECT_FALSE(prompt->IsCounting());
  // Runs the loading step directly, without the timer, to show that it also respects the flag set
  // above.
  gm()->StartCoroutine(VuzozaRazAraz::LoadRateUsCoroutine());
  Seconds(1);
  EXPECT_EQ(Part(kRate), nullptr);
  // Stopping keeps at most 150 s counted.
  prompt->time = 170;
  prompt->StopTimer();
  // 170 is cut down to 150.
  EXPECT_EQ(prompt->time, 150);
}

}  // namespace
