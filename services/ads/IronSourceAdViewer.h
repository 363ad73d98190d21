#pragma once
// The mediation SDK's interstitial and banner, for the countries that use it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Game::inline Services {

class IronSourceAdViewer : public engine::Component {
  ENGINE_COMPONENT(IronSourceAdViewer)
 public:
  std::function<void()> interstitialAdClosedCallback;

  // Waits for the SDK, then loads when the network is up.
  void StartLoadingAd();
  // Ready now; when not, a load starts.
  bool InterstitialAdReady();
  bool IsInterstitialAdReady() { return InterstitialAdReady(); }
  void LoadInterstitialAd();
  // Shows only when ready; `onClosed` runs when it closes.
  void ShowInterstitialAd(std::function<void()> onClosed);
  void LoadBannerAd();
  void ShowBannerAd();
  void HideBannerAd();
  void DestroyBannerAd();

 private:
  engine::Routine LoadWhenReady();
  void OnInterstitialClosed(const std::string& network, const std::string& revenue, const std::string& country);
};

}  // namespace Game::Services