#pragma once
// The advertising service as the rest of the app sees it. No ad SDK is wired
// in yet: nothing is ever shown, every request is logged as one line
// ("Ads: interstitial Default requested, none shown") and callers go on as
// they do when no ad is ready.
#include <functional>

#include "engine/ui/Signal.h"
#include "services/ads/AdLoadState.h"

namespace Game {

class InterstitialAdViewer;

// The ad SDK's consent state; without an SDK no form is required.
enum class ConsentStatus : int { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

class AdsHandler {
 public:
  // True when an ad starts showing; `viewer` is the placement's viewer (null
  // when there is none). Callers wait while viewer->adLoadState is Showing.
  static bool ShowInterstitialAd(AdPlacements placement, InterstitialAdViewer*& viewer);
  // The default placement, without the mediation switch.
  static bool ShowInterstitialAd(InterstitialAdViewer*& viewer);
  // For callers that only want to go on once any ad is over: `onDone` runs
  // when the ad closes, or at once when none is shown (always, for now).
  static bool ShowInterstitialAd(AdPlacements placement, std::function<void()> onDone);

  static ConsentStatus consentStatus() { return ConsentStatus::NotRequired; }

  // A full-screen ad opened / closed (the sound mutes meanwhile).
  static inline engine::Signal<> AdShowEvent;
  static inline engine::Signal<> AdCloseEvent;
  // The consent flow has ended; the splash may start.
  static inline engine::Signal<> OnConsentStatusSet;
};

}  // namespace Game
