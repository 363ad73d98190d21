/*
 * Drives a full-screen ad through its load, show and reload cycle, with adLoadState deciding which
 * calls are let through. Loads go through LoadAfter and come back in OnLoaded, which either keeps
 * the ad and wires its events or hands over to Failed for a delayed retry. Closing a shown ad
 * clears the state and starts the next load. The first copy to wake stays the app's single
 * instance.
 */
#include "services/ads/InterstitialAdViewer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "services/ads/AdsHandler.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Services {

void InterstitialAdViewer::Awake() {
  SingletonFixture::Awake();
  if (InterstitialAdViewer* live = first_.get(); live && live != this && !live->IsDestroying()) {
    // One per app: the newer copy goes.
    duplicate_ = true;
    // The base Awake has already run for this copy, so the instance is set back to the first one
    // before this object goes.
    SetInstance(live);
    engine::Destroy(gameObject());
    return;
  }
  first_ = this;
  SetInstance(this);
  // Time since the last ad counts from here at first, not from zero, although no ad has been shown
  // yet.
  LastInterstitialShownTime = engine::Time::time();
  gameObject()->DontDestroyOnLoad();
}

void InterstitialAdViewer::OnDestroy() {
  if (first_.get() == this) first_ = nullptr;
  // A duplicate skips the base cleanup, because the instance now belongs to the live copy.
  if (!duplicate_) SingletonFixture::OnDestroy();
}

void InterstitialAdViewer::StartLoadingAd() { StartCoroutine(WaitForSdk()); }

engine::Routine InterstitialAdViewer::WaitForSdk() {
  co_await engine::Wait::Until([] { return AdsHandler::Instance() && AdsHandler::Instance()->IsInitialized; });
  LoadInterstitialAd();
}

void InterstitialAdViewer::LoadInterstitialAd() {
  // Offline, the state stays as it was and no retry is scheduled; from None or Failed, the next
  // ShowInterstitialAd call tries again. Unlike the overload with a delay, this one also goes
  // ahead when an ad is already loaded, and LoadAfter then replaces that ad.
  if (adLoadState == AdLoadState::Loading || !AdsHandler::IsNetworkReachable()) return;
  engine::Log::Info("Loading the interstitial ad.");
  adLoadState = AdLoadState::Loading;
  StartCoroutine(LoadAfter(2));
}

void InterstitialAdViewer::LoadInterstitialAd(float delay) {
  if (adLoadState == AdLoadState::Loading || adLoadState == AdLoadState::Loaded || delay < 0) return;
  engine::Log::Info("Loading the interstitial ad.");
  // Set before the wait, not when the request goes out, so calls made during the delay are turned
  // away and only one load is under way.
  adLoadState = AdLoadState::Loading;
  StartCoroutine(LoadAfter(delay));
}

engine::Routine InterstitialAdViewer::LoadAfter(float delay) {
  co_await engine::Wait::Seconds(delay);
  // The previous ad is kept through the delay and released just before its successor is requested.
  if (interstitialAd) {
    interstitialAd->destroyed = true;
    interstitialAd.reset();
  }
  const AdsHandler* handler = AdsHandler::Instance();
  const bool test = handler && handler->adData.useTestAds;
  const std::string unit = test ? TestAdId : adData.androidAdId;
  engine::Ref<InterstitialAdViewer> self(this);
  AdsHandler::Sdk().LoadInterstitial(unit, [self](std::shared_ptr<InterstitialAd> ad, AdResult error) {
    if (InterstitialAdViewer* v = self.get()) v->OnLoaded(std::move(ad), std::move(error));
  });
}

float InterstitialAdViewer::BackOffDelay() const {
  // The negative value is a signal, not a time: LoadInterstitialAd(delay) refuses it, which ends
  // the retries. Failed has already counted the current failure, so with the default delay of 10
  // the third failure gives 10 * 3 * 2 = 60 s and the sixth gives -999.
  if (adFailedRetryCounter > maxAdFailedRetryCount) return -999;
  return adFailedRetryDelay * static_cast<float>(adFailedRetryCounter) * 2;
}

void InterstitialAdViewer::Failed(const std::string& error) {
  // The state must leave Loading first, or LoadInterstitialAd(delay) below would return without
  // scheduling the retry. Once retries run out it stays Failed, and a later ShowInterstitialAd can
  // still start a load; the counter goes back to zero only on a success, so another failure then
  // gives up at once.
  adLoadState = AdLoadState::Failed;
  ++adFailedRetryCounter;
  engine::Log::Info("Interstitial ad failed to load an ad with error : " + error);
  const float delay = BackOffDelay();
  if (delay < 0) engine::Log::Info("Interstitial ad: no more retries after " + std::to_string(adFailedRetryCounter) + " failures");
  else engine::Log::Info("Interstitial ad: retry in " + AnalyticsManager::ValueText(static_cast<double>(delay)) + " s");
  LoadInterstitialAd(delay);
}

void InterstitialAdViewer::OnLoaded(std::shared_ptr<InterstitialAd> ad, AdResult error) {
  if (!ad || error) {
    Failed(error ? error->message : "no ad");
    return;
  }
  adLoadState = AdLoadState::Loaded;
  adFailedRetryCounter = 0;
  engine::Log::Info("Interstitial ad loaded with response : " + ad->response);
  interstitialAd = ad;
  // The handler is stored inside the ad itself. A shared pointer here would make the ad own
  // itself, and it would never be freed.
  std::weak_ptr<InterstitialAd> weak = ad;
  ad->OnAdPaid = [weak](long long micros, const std::string& currency) {
    // The amount arrives in millionths of the currency unit: 1250000 becomes 1.25.
    const double value = static_cast<double>(micros) / 1000000.0;
    engine::Log::Info("Interstitial ad paid " + AnalyticsManager::ValueText(value) + " " + currency + ".");
    auto a = weak.lock();
    // With no known ad source the payment is logged but not sent to analytics.
    if (!a || a->adSourceName.empty()) return;
    AnalyticsManager::Builder(EventName::AdImpression)
        .Add(ParameterName::Category_01, "AdMob")
        .Add(ParameterName::Category_02, "Interstitial")
        .Add(ParameterName::Category_03, a->adSourceName)
        .Add(ParameterName::Category_04, value)
        .Add(ParameterName::Category_05, currency)
        .Send();
  };
  ad->OnAdImpressionRecorded = [] { engine::Log::Info("Interstitial ad recorded an impression."); };
  ad->OnAdClicked = [] { engine::Log::Info("Interstitial ad was clicked."); };
  ad->OnAdFullScreenContentOpened = [] {
    AdsHandler::AdShowEvent.Invoke();
    engine::Log::Info("Interstitial ad full screen content opened.");
  };
  ad->OnAdFullScreenContentClosed = [] {
    AdsHandler::AdCloseEvent.Invoke();
    engine::Log::Info("Interstitial ad full screen content closed.");
  };
  ad->OnAdFullScreenContentFailed = [](const AdError& e) {
    engine::Log::Info("Interstitial ad failed to open full screen content with error : " + e.message);
  };
  engine::Ref<InterstitialAdViewer> self(this);
  ad->OnClosedReload = [self] {
    InterstitialAdViewer* v = self.get();
    if (!v) return;
    // Ends Showing, which releases callers waiting for the ad to finish; the delayed load below
    // then moves the state on to Loading.
    v->adLoadState = AdLoadState::None;
    engine::Log::Info("Interstitial Ad full screen content closed.");
    v->LoadInterstitialAd(5);
  };
  ad->OnFailedReload = [self](const AdError& e) {
    // An ad that fails to open counts as a failed load: same counter, same back-off.
    if (InterstitialAdViewer* v = self.get()) v->Failed(e.message);
  };
}

bool InterstitialAdViewer::ShowInterstitialAd() {
  engine::Log::Info("Inside ShowInterstitialAd");
  if (adLoadState == AdLoadState::None || adLoadState == AdLoadState::Failed) {
    engine::Log::Warning("Interstitial ad is not loaded yet. Loading Now!!");
    LoadInterstitialAd();
    return false;
  }
  if (adLoadState == AdLoadState::Loading || adLoadState == AdLoadState::Showing) {
    engine::Log::Warning("Interstitial ad is not ready yet.");
    return false;
  }
  if (interstitialAd && interstitialAd->canShow) {
    engine::Log::Info("Showing interstitial ad.");
    // The time and state are set before the SDK call, because the opened event may fire inside it
    // and its listeners should already see Showing.
    LastInterstitialShownTime = engine::Time::time();
    // Showing until it closes, so the loading screen waits for the ad.
    adLoadState = AdLoadState::Showing;
    AdsHandler::Sdk().ShowInterstitial(interstitialAd);
    return true;
  }
  engine::Log::Warning("Interstitial ad is not ready yet.");
  return false;
}

void InterstitialAdViewer::SerializeFields(engine::Fields& f) {
  SingletonFixture::SerializeFields(f);
  f("adFailedRetryDelay", adFailedRetryDelay);
}

}  // namespace Game::Services
