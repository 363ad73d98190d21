// The advertising service and its viewers against the recording ad SDKs:
// the start-up decision, the offline start, the retry back-off, showing and
// reloading, banners and the mediation path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/BannerAdViewer.h"
#include "services/ads/InterstitialAdViewer.h"
#include "services/plugin/PluginManager.h"

using namespace Game;

namespace {

// Keeps the game time of every interstitial load it is asked for.
class TimedSdk : public RecordingAdsSdk {
 public:
  // In the order of the requests, so the difference of two neighbours is the wait between two
  // loads.
  std::vector<float> loadTimes;
  void LoadInterstitial(const std::string& unitId,
                        std::function<void(std::shared_ptr<InterstitialAd>, AdResult)> done) override {
    // Noted before the request is passed on, so it is the time of asking and not of the answer.
    loadTimes.push_back(engine::Time::time());
    RecordingAdsSdk::LoadInterstitial(unitId, std::move(done));
  }
};

// Gives each test a fresh recording SDK, installed in AdsHandler before any handler exists, and a
// PluginManager that already reports ready. A test changes the SDK's answers or the flags, calls
// Start, steps frames until something happens, and then reads the handler, its viewers and the
// SDK's list of calls.
class Ads : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sdk = std::make_shared<TimedSdk>();
    AdsHandler::SetSdk(sdk);
    // The event is static and the listener captures this fixture, so the id is kept for TearDown
    // to remove it before the fixture is gone.
    consentListener = AdsHandler::OnConsentStatusSet.AddListener([this] { ++consentEvents; });
    PluginManager* pm = PluginManager::Instance();
    // With both flags up the consent step can begin as soon as a handler starts; a test of the
    // waiting lowers one again before calling Start.
    pm->IsReady = true;
    pm->IsRemoteConfigInitialised = true;
  }
  void TearDown() override {
    AdsHandler::OnConsentStatusSet.RemoveListener(consentListener);
    // The environment belongs to the whole process. A test that stopped between setting and
    // clearing the variable would otherwise leave the later ones offline.
    unsetenv("PELK_OFFLINE");
    EngineTest::TearDown();
  }
  // Builds the handler on an inactive object, so that Awake runs only when the object is activated
  // at the end and finds the fields filled in.
  AdsHandler* Start(bool ironSource = false, const std::string& key = "") {
    engine::SceneObject* o = engine::SceneObject::Create("AdsHandler");
    // Fields are set before Awake, as a scene file would.
    o->SetActive(false);
    AdsHandler* h = o->AddComponent<AdsHandler>();
    h->IronSourceAds = ironSource;
    h->ironSourceAppKey = key;
    o->SetActive(true);
    return h;
  }
  // Counts 60 frames to the second and tests the condition before each frame and once after the
  // last. A condition that never holds simply lets the time pass.
  bool RunUntil(const std::function<bool()>& cond, double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (cond()) return true;
      testing_support::StepFrames(1);
    }
    return cond();
  }
  bool Called(const std::string& prefix) const {
    // A search pinned to position 0 matches only the start of a call, so a bare name also finds a
    // call recorded with arguments.
    return std::any_of(sdk->calls.begin(), sdk->calls.end(),
                       [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }
  InterstitialAdViewer* DefaultViewer(AdsHandler* h) {
    // Uses find because operator[] would add an empty entry for a missing placement.
    auto it = h->interstitialAdViewers.find(AdPlacements::Default);
    return it == h->interstitialAdViewers.end() ? nullptr : it->second.get();
  }

  std::shared_ptr<TimedSdk> sdk;
  int consentEvents = 0;
  int consentListener = 0;
};

TEST_F(Ads, TheStartUpDecision) {
  struct Case {
    const char* name;
    // When set, the consent request is skipped and the start goes straight on to the SDK, whatever
    // the status says.
    bool russia;
    ConsentStatus status;
    AdResult updateError, formLoadError, dismissError;
    bool canRequestAds;
    // The expected outcome. The event and the initialisation are separate: after an update error
    // the event is still raised but the SDK stays off, while a form dismissed without permission
    // gives neither.
    bool consentAsked, event, initialised;
  } cases[] = {
      {"country flag", true, ConsentStatus::Required, {}, {}, {}, true, false, true, true},
      {"obtained", false, ConsentStatus::Obtained, {}, {}, {}, true, true, true, true},
      {"not required", false, ConsentStatus::NotRequired, {}, {}, {}, true, true, true, true},
      {"form accepted", false, ConsentStatus::Required, {}, {}, {}, true, true, true, true},
      {"update error", false, ConsentStatus::Required, AdError{1, "offline"}, {}, {}, true, true, true, false},
      {"form load error", false, ConsentStatus::Required, {}, AdError{2, "bad form"}, {}, true, true, true, false},
      {"unknown", false, ConsentStatus::Unknown, {}, {}, {}, true, true, true, false},
      {"dismissed without permission", false, ConsentStatus::Required, {}, {}, {}, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from an empty world, so the PluginManager flags are set again below, and a
    // new SDK keeps the calls of the row before out of this one. The listener from SetUp goes on
    // counting, which is why only its counter is cleared.
    engine::World::Get().Reset();
    sdk = std::make_shared<TimedSdk>();
    sdk->status = c.status;
    sdk->consentUpdateResult = c.updateError;
    sdk->formLoadResult = c.formLoadError;
    sdk->formDismissResult = c.dismissError;
    sdk->canRequestAds = c.canRequestAds;
    AdsHandler::SetSdk(sdk);
    PluginManager::Instance()->IsReady = true;
    PluginManager::Instance()->IsRemoteConfigInitialised = true;
    PluginManager::Instance()->IsCountryRussia = c.russia;
    consentEvents = 0;
    AdsHandler* h = Start();
    // The result is ignored because some rows are never initialised; those run the full second,
    // and the checks below judge the outcome.
    RunUntil([&] { return consentEvents > 0 && h->IsInitialized; }, 1);
    RunUntil([&] { return Called("LoadInterstitial"); }, 3);
    EXPECT_EQ(Called("RequestConsentInfoUpdate adult"), c.consentAsked);
    EXPECT_EQ(consentEvents > 0, c.event);
    EXPECT_EQ(h->IsInitialized, c.initialised);
    EXPECT_EQ(Called("SetRequestConfiguration child-directed 1 G"), c.initialised);
    // The form comes up only when consent is required and both the update and the loading of the
    // form succeed, which leaves these two rows.
    EXPECT_EQ(Called("ShowConsentForm"), std::string(c.name) == "form accepted" ||
                                             std::string(c.name) == "dismissed without permission");
    // The viewers are made whatever the decision; they wait for the SDK.
    ASSERT_NE(DefaultViewer(h), nullptr);
    EXPECT_EQ(Called("LoadInterstitial"), c.initialised);
  }
}

TEST_F(Ads, ConsentWaitsForRemoteConfiguration) {
  PluginManager::Instance()->IsRemoteConfigInitialised = false;
  AdsHandler* h = Start();
  // Half a second with the configuration missing: long enough for a handler that did not wait to
  // have asked for consent.
  testing_support::StepFrames(30);
  EXPECT_EQ(consentEvents, 0);
  EXPECT_FALSE(Called("RequestConsentInfoUpdate"));
  PluginManager::Instance()->IsRemoteConfigInitialised = true;
  ASSERT_TRUE(RunUntil([&] { return h->IsInitialized; }, 1));
  EXPECT_EQ(consentEvents, 1);
}

TEST_F(Ads, OfflineRaisesTheEventAtOnceAndAdsBeginWhenTheNetworkReturns) {
  setenv("PELK_OFFLINE", "1", 1);
  AdsHandler* h = Start();
  EXPECT_EQ(consentEvents, 1);  // at once, without ads
  int early = 0;
  // Added after the offline start has raised its event, so it could only be called by a second
  // raise when the network returns.
  AdsHandler::OnConsentStatusSet.AddListener([&] { ++early; });
  testing_support::StepFrames(60);
  EXPECT_FALSE(h->IsInitialized);
  EXPECT_FALSE(Called("RequestConsentInfoUpdate"));
  unsetenv("PELK_OFFLINE");
  ASSERT_TRUE(RunUntil([&] { return h->IsInitialized && DefaultViewer(h); }, 2));
  EXPECT_EQ(early, 0);  // subscribers of the offline start are dropped
  EXPECT_FALSE(Called("RequestConsentInfoUpdate"));  // no consent request on this path
  // The listener from SetUp was dropped with the others, so a new one is added to give TearDown a
  // current id to remove.
  consentListener = AdsHandler::OnConsentStatusSet.AddListener([this] { ++consentEvents; });
}

TEST_F(Ads, FailedLoadsBackOffThenStop) {
  AdsHandler* h = Start();
  ASSERT_TRUE(RunUntil([&] { return !sdk->loadTimes.empty(); }, 5));
  // The condition is never true, so this runs 330 s of game time. The five waits add up to 20 + 40
  // + 60 + 80 + 100 = 300 s, which leaves room for all of them.
  RunUntil([] { return false; }, 330);
  ASSERT_EQ(sdk->loadTimes.size(), 6u);  // the first load and five retries
  // Each wait is 20 s longer than the one before it.
  const float expected[] = {20, 40, 60, 80, 100};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(sdk->loadTimes[i + 1] - sdk->loadTimes[i], expected[i], 0.05) << i;
  InterstitialAdViewer* v = DefaultViewer(h);
  EXPECT_EQ(v->State(), AdLoadState::Failed);
  EXPECT_EQ(v->BackOffDelay(), -999);
  // A show request starts a fresh load (2 s) and answers false.
  InterstitialAdViewer* out = nullptr;
  // The viewer is handed back through out even though nothing is shown, so a caller can still read
  // its state.
  EXPECT_FALSE(AdsHandler::ShowInterstitialAd(AdPlacements::Default, out));
  EXPECT_EQ(out, v);
  RunUntil([&] { return sdk->loadTimes.size() == 7; }, 3);
  EXPECT_NEAR(sdk->loadTimes[6] - engine::Time::time(), 0, 1.1);
}

TEST_F(Ads, AShownAdHoldsTheLoadingScreenAndTheNextLoadWaitsFiveSeconds) {
  // Set before Start, so that the very first load is filled.
  sdk->fillInterstitials = true;
  int shows = 0, closes = 0;
  const int a = AdsHandler::AdShowEvent.AddListener([&] { ++shows; });
  const int b = AdsHandler::AdCloseEvent.AddListener([&] { ++closes; });
  AdsHandler* h = Start();
  ASSERT_TRUE(RunUntil([&] { return DefaultViewer(h) && DefaultViewer(h)->IsAdLoaded(); }, 5));
  InterstitialAdViewer* v = nullptr;
  int done = 0;
  // This overload takes a callback that runs once the ad has closed; the one below hands back the
  // viewer and answers false while an ad is already up.
  EXPECT_TRUE(AdsHandler::ShowInterstitialAd(AdPlacements::Default, [&] { ++done; }));
  EXPECT_TRUE(AdsHandler::ShowInterstitialAd(AdPlacements::Default, v) == false);  // already on screen
  EXPECT_EQ(v->State(), AdLoadState::Showing);
  EXPECT_EQ(shows, 1);
  testing_support::StepFrames(30);
  EXPECT_EQ(done, 0);  // waits while the ad is up
  // Read before the close, as the wait for the next load is measured from here.
  const float closedAt = engine::Time::time();
  sdk->CloseShownAd();
  EXPECT_EQ(closes, 1);
  // The state turns to Loading at once, although the SDK is not asked until 5 s later. A show
  // request in between is refused and logged.
  EXPECT_EQ(v->State(), AdLoadState::Loading);
  ASSERT_TRUE(RunUntil([&] { return done == 1; }, 1));
  {
    // Opened in its own scope, so the message must come from this one request.
    engine::LogCapture log;
    EXPECT_FALSE(AdsHandler::ShowInterstitialAd(AdPlacements::Default, v));
    EXPECT_TRUE(log.Contains("Interstitial ad is not ready yet."));
  }
  ASSERT_TRUE(RunUntil([&] { return sdk->loadTimes.size() == 2; }, 6));
  EXPECT_NEAR(sdk->loadTimes[1] - closedAt, 5, 0.05);
  // Both listeners capture local counters by reference, so they have to be off the static events
  // before the test returns.
  AdsHandler::AdShowEvent.RemoveListener(a);
  AdsHandler::AdCloseEvent.RemoveListener(b);
}

TEST_F(Ads, BannerSizes) {
  struct Case {
    int size;
    int w, h;
    bool error;
  } cases[] = {{0, 320, 50, false}, {1, 320, 50, true}, {2, 300, 250, false},
               {3, 320, 50, true},  {4, 728, 90, false}, {5, 1280, 90, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // A new capture for each row, so that the error of size 1 is not still found when size 2 is
    // checked.
    engine::LogCapture log;
    AdInfo info = AdInfo::FromJSON({{"adType", "Banner"}, {"bannerAdSize", c.size}});
    // 1280 is the available width, and only size 5 takes it over, giving 1280 by 90. Sizes 1 and 3
    // fall back to 320 by 50 and log an error.
    EXPECT_EQ(info.BannerAdSize(1280), std::make_pair(c.w, c.h));
    EXPECT_EQ(log.Contains("Ad Size Not Proper"), c.error);
  }
}

TEST_F(Ads, ABannerLoadsHiddenAndAFailureReloadsAfterTenSeconds) {
  AdsHandler* h = Start();
  ASSERT_TRUE(RunUntil([&] { return h->IsInitialized; }, 1));
  engine::SceneObject* o = engine::SceneObject::Create("Banner");
  BannerAdViewer* banner = o->AddComponent<BannerAdViewer>();
  banner->SetData(AdInfo::FromJSON({{"adType", "Banner"}, {"androidAdId", "unit-b"}}));
  // Entered in the handler's map by hand, since the handler loads, hides and measures banners by
  // placement.
  h->bannerAdViewers[AdPlacements::Scene] = banner;
  h->LoadBannerAd(AdPlacements::Scene);
  ASSERT_TRUE(RunUntil([&] { return banner->adLoadState == AdLoadState::Failed; }, 1));
  EXPECT_TRUE(Called("CreateBanner ca-app-pub-3940256099942544/6300978111 320x50"));  // test ads in the data
  EXPECT_EQ(sdk->banners.size(), 1u);
  // Switched on only after the first failure, so the first banner fails and the reload succeeds.
  sdk->fillBanners = true;
  // Runs to just short of the 10 s, when there must still be only one banner; the wait below
  // carries on past it to 10.5 s.
  RunUntil([&] { return sdk->banners.size() == 2; }, 9.5);
  EXPECT_EQ(sdk->banners.size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return banner->IsAdLoaded(); }, 1));
  EXPECT_FALSE(banner->IsShowing);
  // The height counts as soon as the banner is loaded, even while it is hidden.
  EXPECT_GT(h->GetBannerHeightInUnits(AdPlacements::Scene), 0);
  banner->SetAdVisibility(true);
  EXPECT_TRUE(banner->IsShowing);
  h->HideBannerAd(AdPlacements::Scene);
  EXPECT_FALSE(banner->IsShowing);
  // No banner was entered for this placement, so the default height is returned.
  EXPECT_EQ(h->GetBannerHeightInUnits(AdPlacements::Default), h->defaultBannerHeightInUnits);
}

TEST_F(Ads, TheMediationPath) {
  PluginManager::Instance()->IsCountryRussia = true;
  {
    engine::LogCapture log;
    AdsHandler* h = Start(true, "");
    // The event is still raised when the mediation start fails, so whoever waits for the consent
    // step is not held up.
    RunUntil([&] { return consentEvents > 0; }, 1);
    EXPECT_TRUE(log.Contains("App key is should not be null"));
    EXPECT_FALSE(h->IsInitialized);
  }
  // Clears away the first handler and the flags before the second start. The SDK is kept, so its
  // calls run on from the first half, and the check below therefore includes the key.
  engine::World::Get().Reset();
  AdsHandler::SetSdk(sdk);
  PluginManager::Instance()->IsReady = true;
  PluginManager::Instance()->IsRemoteConfigInitialised = true;
  PluginManager::Instance()->IsCountryRussia = true;
  AdsHandler* h = Start(true, "app-key");
  // Uses count because operator[] would create the very entry this is waiting for.
  ASSERT_TRUE(RunUntil([&] { return h->IsInitialized && h->interstitialAdViewers.count(AdPlacements::IronSource); }, 1));
  EXPECT_TRUE(Called("InitializeMediation app-key"));
  InterstitialAdViewer* v = nullptr;
  // Default is asked for, but on this path the viewer kept under IronSource answers. It refuses
  // until the mediation reports an ad ready.
  EXPECT_FALSE(AdsHandler::ShowInterstitialAd(AdPlacements::Default, v));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v, h->interstitialAdViewers[AdPlacements::IronSource].get());
  sdk->mediationReady = true;
  EXPECT_TRUE(AdsHandler::ShowInterstitialAd(AdPlacements::Default, v));
  EXPECT_EQ(v->State(), AdLoadState::Showing);
  sdk->mediationClosed("net", "0.01", "RU");
  // After closing, the viewer goes back to None, unlike the direct path, where it turns to
  // Loading.
  EXPECT_EQ(v->State(), AdLoadState::None);
}

}  // namespace
