#pragma once
// One full-screen ad unit and its load state. It loads once the ad SDK is
// ready, retries failed loads with a growing back-off (20, 40, 60, 80, 100 s
// after the first to fifth failure in a row, then no more), and loads the
// next ad 5 s after one closes. While an ad is on screen the state is
// Showing, so callers that wait for the ad to end do wait.
#include <memory>
#include <string>

#include "library/SingletonFixture.h"
#include "services/ads/AdInfo.h"
#include "services/ads/AdLoadState.h"
#include "services/ads/AdsSdk.h"

namespace Game::inline Services {

class InterstitialAdViewer : public Quib::GameUtils::SingletonFixture<InterstitialAdViewer> {
  ENGINE_COMPONENT(InterstitialAdViewer)
 public:
  static constexpr const char* TestAdId = "ca-app-pub-3940256099942544/1033173712";
  static constexpr int maxAdFailedRetryCount = 5;

  std::shared_ptr<InterstitialAd> interstitialAd;
  float LastInterstitialShownTime = 0;
  AdLoadState adLoadState = AdLoadState::None;
  float adFailedRetryDelay = 10;
  int adFailedRetryCounter = 0;
  AdInfo adData;

  AdLoadState State() const { return adLoadState; }
  bool IsAdLoaded() const { return interstitialAd && adLoadState == AdLoadState::Loaded; }

  void SetData(const AdInfo& info) { adData = info; }
  // Waits for the SDK, then loads.
  void StartLoadingAd();
  // Loads in 2 s unless a load runs or the network is down.
  void LoadInterstitialAd();
  // Loads after `delay` seconds; nothing while loading or loaded, or for a
  // negative delay.
  void LoadInterstitialAd(float delay);
  // True when an ad starts showing.
  bool ShowInterstitialAd();
  // The mediation path's state changes.
  void AdCloseEvent() { adLoadState = AdLoadState::None; }
  void SetStateToShowing() { adLoadState = AdLoadState::Showing; }
  // The next retry's delay after a failure (-999: no more retries).
  float BackOffDelay() const;

  void Awake() override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine LoadAfter(float delay);
  engine::Routine WaitForSdk();
  void OnLoaded(std::shared_ptr<InterstitialAd> ad, AdResult error);
  void Failed(const std::string& error);
  bool duplicate_ = false;
  static inline engine::Ref<InterstitialAdViewer> first_;
};

}  // namespace Game::Services