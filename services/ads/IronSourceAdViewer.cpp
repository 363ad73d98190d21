/*
 * Runs interstitials through the mediation SDK, which holds the ad and its readiness itself, so no
 * load state is kept here. After the shared SDK is initialised a first load is requested; further
 * loads follow each close and each readiness check that finds nothing. The close callback carries
 * the network, revenue and country that are reported as an ad impression.
 */
#include "services/ads/IronSourceAdViewer.h"

#include "engine/platform/Log.h"
#include "services/ads/AdsHandler.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Services {

void IronSourceAdViewer::StartLoadingAd() { StartCoroutine(LoadWhenReady()); }

engine::Routine IronSourceAdViewer::LoadWhenReady() {
  co_await engine::Wait::Until([] { return AdsHandler::Instance() && AdsHandler::Instance()->IsInitialized; });
  if (AdsHandler::IsNetworkReachable()) LoadInterstitialAd();
}

bool IronSourceAdViewer::InterstitialAdReady() {
  const bool ready = AdsHandler::Sdk().IsMediationInterstitialReady();
  engine::Log::Info(std::string("IronSource interstitial ready: ") + (ready ? "true" : "false"));
  // Asking is not free of effects: every check that finds no ad requests another load.
  if (!ready) LoadInterstitialAd();
  return ready;
}

void IronSourceAdViewer::LoadInterstitialAd() {
  engine::Log::Info("IronSource: loading an interstitial");
  AdsHandler::Sdk().LoadMediationInterstitial();
}

void IronSourceAdViewer::ShowInterstitialAd(std::function<void()> onClosed) {
  // When no ad is ready, `onClosed` is neither stored nor called, so a caller must not wait for it
  // without checking readiness first.
  if (!AdsHandler::Sdk().IsMediationInterstitialReady()) return;
  interstitialAdClosedCallback = std::move(onClosed);
  engine::Log::Info("IronSource: showing an interstitial");
  engine::Ref<IronSourceAdViewer> self(this);
  AdsHandler::Sdk().ShowMediationInterstitial(
      [self](const std::string& network, const std::string& revenue, const std::string& country) {
        if (IronSourceAdViewer* v = self.get()) v->OnInterstitialClosed(network, revenue, country);
      });
}

void IronSourceAdViewer::OnInterstitialClosed(const std::string& network, const std::string& revenue,
                                              const std::string& country) {
  engine::Log::Info("IronSource: interstitial closed");
  // Calls a copy, so the callback may replace the stored one, for instance by showing another ad,
  // without destroying the function that is running.
  if (auto cb = interstitialAdClosedCallback) cb();
  LoadInterstitialAd();
  AnalyticsManager::Builder(EventName::AdImpression)
      .Add(ParameterName::Category_01, "IronSource")
      .Add(ParameterName::Category_02, "InterstitialAd")
      .Add(ParameterName::Category_03, network)
      .Add(ParameterName::Category_04, revenue)
      .Add(ParameterName::Category_05, country)
      .Send();
}

void IronSourceAdViewer::LoadBannerAd() { engine::Log::Info("IronSource: loading a standard banner at the top"); }
void IronSourceAdViewer::ShowBannerAd() { engine::Log::Info("IronSource: banner shown"); }
void IronSourceAdViewer::HideBannerAd() { engine::Log::Info("IronSource: banner hidden"); }
void IronSourceAdViewer::DestroyBannerAd() { engine::Log::Info("IronSource: banner destroyed"); }

}  // namespace Game::Services
