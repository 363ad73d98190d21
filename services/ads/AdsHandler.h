#pragma once
// The advertising service: one persistent component (the start-up scene
// carries it). At creation it runs the consent flow, starts the main ad SDK
// (child-directed, content rating G) or, where remote configuration says so,
// the mediation SDK, and makes the interstitial viewers of its ad data. The
// rest of the app asks it for interstitials by placement.
//
// The SDKs sit behind AdsSdk; on this machine the recording stand-in answers
// (consent not required, no ad ever filled), so every interstitial request
// ends with no ad and callers go on at once.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Signal.h"
#include "services/ads/AdInfo.h"
#include "services/ads/AdLoadState.h"
#include "services/ads/AdsSdk.h"

namespace engine {
class Fields;
}

namespace Game::inline Services {

class BannerAdViewer;
class InterstitialAdViewer;
class IronSourceAdViewer;

class AdsHandler : public engine::Component {
  ENGINE_COMPONENT(AdsHandler)
 public:
  static AdsHandler* Instance() { return instance_.get(); }
  static AdsSdk& Sdk();
  static void SetSdk(std::shared_ptr<AdsSdk> sdk);

  // Editor data.
  std::string adDataPath = "tables/services/AdsPreferences.json";
  AdsPreferencesSO adData;
  bool isChildDirected = true;
  bool selfInitialize = true;
  bool IronSourceAds = false;
  std::string ironSourceAppKey;

  bool IsInitialized = false;
  bool hasInternet = false;
  float defaultBannerHeightInUnits = 0;
  std::map<AdPlacements, engine::Ref<BannerAdViewer>> bannerAdViewers;
  std::map<AdPlacements, engine::Ref<InterstitialAdViewer>> interstitialAdViewers;
  engine::Ref<Game::IronSourceAdViewer> IronSourceAdViewer;

  static bool IsCountryRussia();
  bool ShowAdsForRussia() const { return IsCountryRussia() && IronSourceAds; }
  // The engine reports a network; logs "No Internet Connection" when not.
  static bool IsNetworkReachable();

  bool IsInterstitialAdReady(AdPlacements placement);
  void LoadInterstitialAd(AdPlacements placement);
  // True when an ad starts showing; `viewer` is the placement's viewer (the
  // mediation viewer on that path), null when there is none. Callers wait
  // while the viewer's state is Showing.
  bool ShowInterstitialAd(AdPlacements placement, InterstitialAdViewer*& viewer, bool mediationSwitch);

  // The app's calls (nothing is shown while there is no service).
  static bool ShowInterstitialAd(AdPlacements placement, InterstitialAdViewer*& viewer);
  // The default placement, on the main path only.
  static bool ShowInterstitialAd(InterstitialAdViewer*& viewer);
  // `onDone` runs when the ad closes, or at once when none is shown.
  static bool ShowInterstitialAd(AdPlacements placement, std::function<void()> onDone);

  void LoadBannerAd(AdPlacements placement);
  void ShowBannerAd(AdPlacements placement) {}
  void HideBannerAd(AdPlacements placement);
  void DestroyBannerAd(AdPlacements placement);
  float GetBannerHeightInUnits(AdPlacements placement) const;

  // The consent SDK's state (not required while there is no service).
  static ConsentStatus consentStatus();

  // A full-screen ad opened / closed (the sound mutes meanwhile).
  static inline engine::Signal<> AdShowEvent;
  static inline engine::Signal<> AdCloseEvent;
  // The start-up decision is made (with or without ads); the splash may start.
  static inline engine::Signal<> OnConsentStatusSet;

  void Initialize();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine CheckConsentUpdate();
  void CheckConsentStatus();
  void OnConsentInfoUpdated(AdResult error);
  void LoadConsentForm();
  void LoadHomeScreen(bool withAds);
  void InitializeAd();
  engine::Routine SetUpViewers();
  engine::Routine WaitForInternetThenContinueChecking();
  static inline engine::Ref<AdsHandler> instance_;
  bool duplicate_ = false;
};

}  // namespace Game::Services