// The plug-in core, the player record and analytics with remote
// configuration, driven through the recording analytics service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/plugin/PluginManager.h"
#include "services/plugin/PluginResources.h"

using namespace Game;

namespace {

// Puts a recording service behind the analytics manager, so that tests can script its answers and
// read the calls and events it received. A test changes `service` before `StartCore`, then steps
// frames until the remote configuration is settled.
class PluginCore : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    service = std::make_shared<RecordingAnalyticsService>();
    service->logEvents = false;
    AnalyticsManager::SetService(service);
  }

  // A new run: the record is made again from the stored preferences.
  static PlayerInfo* NextRun() {
    // Saved first, so that values a test has just set are there for the reload. The record is
    // dropped before the reload and made again only by the last call.
    engine::PlayerPrefs::Save();
    PlayerInfo::ResetForNewRun();
    engine::PlayerPrefs::Reload();
    return PlayerInfo::GetPlayerInfo();
  }

  // The game manager's start of the services.
  PluginManager* StartCore() {
    engine::SceneObject* gm = engine::SceneObject::Create("GameManager");
    PluginManager* pm = PluginManager::Instance();
    pm->Init(gm->AddComponent<PluginResources>(), gm->GetComponent<PluginResources>());
    return pm;
  }

  // Steps at 60 frames a second of game time, so the default 20 seconds are at most 1200 frames.
  // The flag is read before each step and once more after the last, so an answer in the final
  // frame still counts.
  bool RunUntilInitialised(double seconds = 20) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (PluginManager::Instance()->IsRemoteConfigInitialised) return true;
      testing_support::StepFrames(1);
    }
    return PluginManager::Instance()->IsRemoteConfigInitialised;
  }

  // Gives one entry for each event of that name, in sending order: the text of its first
  // parameter, or an empty string if it has none. An empty result therefore means that no such
  // event was sent.
  std::vector<std::string> Sent(const std::string& name) const {
    std::vector<std::string> out;
    for (auto& [n, params] : service->events)
      if (n == name) out.push_back(params.empty() ? "" : AnalyticsManager::ValueText(params[0].value));
    return out;
  }

  // The manager is given this same object, so changes made here reach the code under test.
  std::shared_ptr<RecordingAnalyticsService> service;
};

// Each run moves the stored current version to last and writes the running version as current,
// while the first version and the user id stay as stored.
TEST_F(PluginCore, LaunchVersionsRotateAndTheUserIdIsKept) {
  const std::string now = engine::Application::version();
  PlayerInfo* first = PlayerInfo::GetPlayerInfo();
  EXPECT_EQ(first->firstLaunchVersion, now);
  EXPECT_EQ(first->lastLaunchVersion, now);
  EXPECT_EQ(first->currentLaunchVersion, now);
  ASSERT_EQ(first->userID.size(), 36u);
  // Copied as text, because the next run makes the record again and `first` should not be read
  // after that.
  const std::string id = first->userID;

  EXPECT_EQ(NextRun()->userID, id);

  // The previous run was an older version.
  engine::PlayerPrefs::SetString(PlayerInfo::pref_currentLaunchVersion, "0.0.9");
  engine::PlayerPrefs::SetString(PlayerInfo::pref_firstLaunchVersion, "0.0.1");
  // Stored current "0.0.9" becomes last, the running version becomes current, and first stays
  // "0.0.1".
  PlayerInfo* updated = NextRun();
  EXPECT_EQ(updated->lastLaunchVersion, "0.0.9");
  EXPECT_EQ(updated->currentLaunchVersion, now);
  EXPECT_EQ(updated->firstLaunchVersion, "0.0.1");
  EXPECT_EQ(updated->userID, id);

  // The run before was already the running version, so last now catches up with current.
  PlayerInfo* after = NextRun();
  EXPECT_EQ(after->lastLaunchVersion, now);
  EXPECT_EQ(after->currentLaunchVersion, now);
  EXPECT_EQ(after->firstLaunchVersion, "0.0.1");

  // A stored value that is no id is replaced, and the new one kept.
  engine::PlayerPrefs::SetString(PlayerInfo::pref_userID, "../../etc");
  const std::string fresh = NextRun()->userID;
  EXPECT_NE(fresh, "../../etc");
  // A second run tells a replacement that was stored from one made anew at each start.
  EXPECT_EQ(NextRun()->userID, fresh);
}

TEST_F(PluginCore, InitBuildsTheServicesInOrderAndIsReadyAtOnce) {
  int raised = 0;
  // `OnInitialize` is static and outlives this test, so the listener, which captures a local, is
  // removed again right after the start.
  const int id = PluginManager::OnInitialize.AddListener([&] { ++raised; });
  PluginManager* pm = StartCore();
  PluginManager::OnInitialize.RemoveListener(id);
  EXPECT_TRUE(pm->IsReady);
  EXPECT_EQ(raised, 1);
  ASSERT_NE(pm->PlayerInfo, nullptr);
  ASSERT_TRUE(pm->VuzozaRazAraz);
  EXPECT_EQ(pm->VuzozaRazAraz->gameObject()->GetName(), "VuzozaRazAraz");
  // The dependency check has been asked, nothing waits for the answer.
  EXPECT_EQ(service->calls.front(), "CheckAndFixDependencies");
  // No frame has been stepped yet: `IsReady` comes from Init itself, while the remote
  // configuration needs later frames.
  EXPECT_FALSE(pm->IsRemoteConfigInitialised);
}

// Names are cleaned when an event is sent, so the recorded ones are compared, not the constants.
// The spaces put around the second name must be gone from the recorded event.
TEST_F(PluginCore, EventAndParameterNamesGoOutCleaned) {
  AnalyticsManager::Builder(EventName::PaletteOpen).Add(ParameterName::CategoryName, "Beds").Send();
  AnalyticsManager::Builder(std::string(" ") + EventName::TimePlayed + " ")
      .Add(ParameterName::TotalSessionTime, int64_t{3})
      .Add(ParameterName::Category_24, 0.25)
      .Send();
  ASSERT_EQ(service->events.size(), 2u);
  EXPECT_EQ(service->events[0].first, "Palette_Open");
  EXPECT_EQ(service->events[0].second[0].name, "Category_Name");
  EXPECT_EQ(service->events[1].first, "Time_Played");
  EXPECT_EQ(service->events[1].second[0].name, "Total_Session_Time");
  EXPECT_EQ(AnalyticsManager::ValueText(service->events[1].second[1].value), "0.25");
  // These two constants are checked as they stand, without sending anything.
  EXPECT_STREQ(EventName::SecretCompartment, "secret_compartment");
  EXPECT_STREQ(EventName::AdImpression, "ad_impression");
}

// One scripted answer of the service and what must follow from it. `outcome` is how the fetch task
// ends, `info` is what the service reports about the fetch, and `server` holds the values it would
// hand out. `russia`, `underConstruction`, `country` and `logLine` are the expected results.
struct FetchCase {
  const char* name;
  TaskOutcome outcome;
  FetchInfo info;
  std::map<std::string, std::string> server;
  bool throwOnGet;
  bool russia;
  const char* underConstruction;
  std::vector<std::string> country;  // the "Country" events sent
  const char* logLine;
};

TEST_F(PluginCore, RemoteConfigurationEndsInitialisedWhateverTheFetchDoes) {
  // The cases keep pointers into this string, so it has to outlive the table.
  const std::string def = RemoteConfigKeys::UnderConstructionDefault;
  // The flag is read without regard to case: "true" gives Russia, "FALSE" gives Other, and "maybe"
  // is logged and counts as false. The failed case has "true" on the server yet expects no Russia
  // and no Country event, which shows that values are applied only after a successful fetch.
  const FetchCase cases[] = {
      {"success", TaskOutcome::Completed, {LastFetchStatus::Success, {}, "", "12:00"},
       {{"CountryWiseAd", "true"}, {"UnderConstruction", "PzU"}}, false, true, "PzU", {"Russia"},
       "Remote data loaded and ready (last fetch time 12:00)."},
      {"success, other country", TaskOutcome::Completed, {LastFetchStatus::Success, {}, "", "1"},
       {{"CountryWiseAd", "FALSE"}}, false, false, def.c_str(), {"Other"}, "Fetch completed successfully!"},
      {"a value that is no flag", TaskOutcome::Completed, {LastFetchStatus::Success, {}, "", "1"},
       {{"CountryWiseAd", "maybe"}}, false, false, def.c_str(), {"Other"}, "is not a flag"},
      {"applying throws", TaskOutcome::Completed, {LastFetchStatus::Success, {}, "", "1"}, {}, true, false,
       def.c_str(), {}, "Remote configuration could not be applied"},
      {"failed", TaskOutcome::Faulted, {LastFetchStatus::Failure, FetchFailureReason::Error, "", ""},
       {{"CountryWiseAd", "true"}}, false, false, def.c_str(), {}, "Fetch failed for unknown reason"},
      {"throttled", TaskOutcome::Faulted, {LastFetchStatus::Failure, FetchFailureReason::Throttled, "13:00", ""},
       {}, false, false, def.c_str(), {}, "Fetch throttled until 13:00"},
      {"pending", TaskOutcome::Canceled, {LastFetchStatus::Pending, {}, "", ""}, {}, false, false, def.c_str(), {},
       "Latest Fetch call still pending."},
  };
  for (const FetchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The world and the service are renewed for each case, so flags, calls and events of the case
    // before cannot satisfy the checks.
    engine::World::Get().Reset();
    service = std::make_shared<RecordingAnalyticsService>();
    service->logEvents = false;
    service->fetchOutcome = c.outcome;
    service->fetchInfo = c.info;
    service->serverValues = c.server;
    service->throwOnGet = c.throwOnGet;
    AnalyticsManager::SetService(service);
    engine::LogCapture log;
    PluginManager* pm = StartCore();
    // Set after Init and before the first frame, so the check below passes only if handling the
    // answer really overwrites the value, also when it ends in the default.
    pm->UnderConstructionValue = "stale";
    ASSERT_TRUE(RunUntilInitialised());
    EXPECT_EQ(pm->IsCountryRussia, c.russia);
    // When reading the values throws, only the flag, the events and the log line are checked, not
    // this text.
    if (!c.throwOnGet) EXPECT_EQ(pm->UnderConstructionValue, c.underConstruction);
    EXPECT_EQ(Sent(EventName::Country), c.country);
    EXPECT_TRUE(log.Contains(c.logLine));
    EXPECT_EQ(service->calls[2], "Fetch 0");  // always asks the server
  }
}

TEST_F(PluginCore, AServiceThatNeverAnswersStillEndsInTheDefaults) {
  service->answer = false;
  PluginManager* pm = StartCore();
  // The wait must be longer than the manager's own timeout, since the defaults are applied only
  // once that has run out; two seconds are spare.
  ASSERT_TRUE(RunUntilInitialised(AnalyticsManager::kAnswerTimeout + 2));
  EXPECT_FALSE(pm->IsCountryRussia);
  EXPECT_EQ(pm->UnderConstructionValue, RemoteConfigKeys::UnderConstructionDefault);
  EXPECT_FALSE(pm->AnalyticsManager()->IsReady);

  // No analytics module at all: the defaults apply in Init itself.
  engine::World::Get().Reset();
  // The module is taken away before Init runs. With nobody to ask, the flag must be set when
  // `StartCore` returns, so no frames are stepped here.
  PluginManager::Instance()->analyticsManager.reset();
  EXPECT_TRUE(StartCore()->IsRemoteConfigInitialised);
}

// The service answers here, but with a refusal. The manager never becomes ready and no Country
// event is sent, yet initialisation still finishes.
TEST_F(PluginCore, UnavailableDependenciesApplyTheDefaults) {
  service->dependencies = DependencyStatus::UnavailableMissing;
  engine::LogCapture log;
  PluginManager* pm = StartCore();
  ASSERT_TRUE(RunUntilInitialised());
  EXPECT_FALSE(pm->AnalyticsManager()->IsReady);
  EXPECT_TRUE(log.Contains("Could not resolve all analytics dependencies: UnavailableMissing"));
  EXPECT_TRUE(Sent(EventName::Country).empty());
}

}  // namespace
