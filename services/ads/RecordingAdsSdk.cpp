/*
 * Plays the ad SDKs locally: most requests are noted as text in `calls` and answered from the
 * public settings. Callbacks run before the request returns, except for interstitial loads held
 * back by `answerLoads` and the closing of ads. Interstitial loads pass through the pendingLoads
 * queue, and the last shown ad is remembered until CloseShownAd ends it.
 */
#include "services/ads/AdsSdk.h"

#include "engine/platform/Log.h"

namespace Game::inline Services {

void RecordingAdsSdk::RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, std::function<void(AdResult)> done) {
  calls.push_back(std::string("RequestConsentInfoUpdate ") + (tagForUnderAgeOfConsent ? "under-age" : "adult"));
  if (done) done(consentUpdateResult);
}

void RecordingAdsSdk::LoadConsentForm(std::function<void(AdResult)> done) {
  calls.push_back("LoadConsentForm");
  if (done) done(formLoadResult);
}

void RecordingAdsSdk::ShowConsentForm(std::function<void(AdResult)> dismissed) {
  calls.push_back("ShowConsentForm");
  // Only a form dismissed without error changes the consent status; after an error the old status
  // stands.
  if (!formDismissResult) status = statusAfterForm;
  if (dismissed) dismissed(formDismissResult);
}

void RecordingAdsSdk::ShowPrivacyOptionsForm(std::function<void(AdResult)> dismissed) {
  calls.push_back("ShowPrivacyOptionsForm");
  if (dismissed) dismissed(std::nullopt);
}

void RecordingAdsSdk::SetRequestConfiguration(bool childDirected, const std::vector<std::string>& testDevices,
                                              const std::string& maxAdContentRating) {
  // For a child-directed setup with two test devices and rating G the entry reads
  // "SetRequestConfiguration child-directed 2 G".
  calls.push_back(std::string("SetRequestConfiguration ") + (childDirected ? "child-directed " : "") +
                  std::to_string(testDevices.size()) + " " + maxAdContentRating);
}

void RecordingAdsSdk::Initialize(std::function<void(std::vector<AdapterStatus>)> done) {
  calls.push_back("Initialize");
  if (done) done({{"LocalStandIn", true}});
}

void RecordingAdsSdk::LoadInterstitial(const std::string& unitId,
                                       std::function<void(std::shared_ptr<InterstitialAd>, AdResult)> done) {
  calls.push_back("LoadInterstitial " + unitId);
  pendingLoads.push_back(std::move(done));
  // The answer goes to the oldest load in the queue, which is this one only if none was left
  // pending earlier.
  if (answerLoads) AnswerLoad(fillInterstitials);
}

void RecordingAdsSdk::AnswerLoad(bool fill) {
  if (pendingLoads.empty()) return;
  // Taken off the queue before it runs, so a callback that starts another load finds the queue
  // without its own entry.
  auto done = std::move(pendingLoads.front());
  pendingLoads.erase(pendingLoads.begin());
  if (!done) return;
  if (!fill) {
    done(nullptr, AdError{3, "No fill: there is no ad network on this machine"});
    return;
  }
  auto ad = std::make_shared<InterstitialAd>();
  ad->response = "stand-in ad " + std::to_string(interstitials.size() + 1);
  ad->adSourceName = "StandInNetwork";
  interstitials.push_back(ad);
  done(ad, std::nullopt);
}

void RecordingAdsSdk::ShowInterstitial(const std::shared_ptr<InterstitialAd>& ad) {
  calls.push_back("ShowInterstitial");
  if (!ad) return;
  ad->shown = true;
  // Remembered before the opened event fires, so a listener can already close the ad.
  lastShown_ = ad;
  if (ad->OnAdFullScreenContentOpened) ad->OnAdFullScreenContentOpened();
}

void RecordingAdsSdk::CloseShownAd() {
  // Moving empties lastShown_, so a second call does nothing, and an ad shown from one of the
  // handlers below is remembered as the new one.
  auto ad = std::move(lastShown_);
  if (!ad) return;
  // The close event comes before the reload handler, so its listeners run while the viewer's state
  // has not yet been reset.
  if (ad->OnAdFullScreenContentClosed) ad->OnAdFullScreenContentClosed();
  if (ad->OnClosedReload) ad->OnClosedReload();
}

std::shared_ptr<BannerView> RecordingAdsSdk::CreateBanner(const std::string& unitId, int width, int height) {
  calls.push_back("CreateBanner " + unitId + " " + std::to_string(width) + "x" + std::to_string(height));
  auto view = std::make_shared<BannerView>();
  view->unitId = unitId;
  view->width = width;
  view->height = height;
  banners.push_back(view);
  return view;
}

void RecordingAdsSdk::LoadBanner(const std::shared_ptr<BannerView>& view) {
  calls.push_back("LoadBanner");
  if (!view) return;
  // Either handler runs inside this call, so a caller must attach them before asking for the load.
  if (fillBanners) {
    if (view->OnLoaded) view->OnLoaded("stand-in banner");
  } else if (view->OnLoadFailed) {
    view->OnLoadFailed(AdError{3, "No fill: there is no ad network on this machine"});
  }
}

void RecordingAdsSdk::InitializeMediation(const std::string& appKey) { calls.push_back("InitializeMediation " + appKey); }

// Readiness is a plain setting: loading does not turn it on and showing does not turn it off.
bool RecordingAdsSdk::IsMediationInterstitialReady() { return mediationReady; }

void RecordingAdsSdk::LoadMediationInterstitial() { calls.push_back("LoadMediationInterstitial"); }

void RecordingAdsSdk::ShowMediationInterstitial(std::function<void(std::string, std::string, std::string)> closed) {
  calls.push_back("ShowMediationInterstitial");
  // Kept, not called: the ad counts as open until someone runs mediationClosed with the network,
  // revenue and country.
  mediationClosed = std::move(closed);
}

}  // namespace Game::Services
