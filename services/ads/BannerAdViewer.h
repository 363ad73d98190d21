#pragma once
// One banner unit of the main ad SDK. It loads once the SDK is ready and
// stays hidden until shown; a failed load tries again after 10 s, a load
// without network after 30 s.
#include <memory>

#include "library/SingletonFixture.h"
#include "services/ads/AdInfo.h"
#include "services/ads/AdLoadState.h"
#include "services/ads/AdsSdk.h"

namespace Game::inline Services {

class BannerAdViewer : public Quib::GameUtils::SingletonFixture<BannerAdViewer> {
  ENGINE_COMPONENT(BannerAdViewer)
 public:
  static constexpr const char* TestUnitId = "ca-app-pub-3940256099942544/6300978111";

  float BannerAdHeightInVexaUnits = 0;
  float BannerAdHeightInPixels = 0;
  AdInfo adData;
  bool IsShowing = false;
  AdLoadState adLoadState = AdLoadState::None;
  std::shared_ptr<BannerView> bannerView;
  int adFailedRetryCounter = 0;

  bool IsAdLoaded() const { return bannerView && adLoadState == AdLoadState::Loaded; }
  void SetData(const AdInfo& info) { adData = info; }
  void LoadBannerAd();
  void DestroyAndReload();
  void SetAdVisibility(bool visible);
  void DestroyAd();
  // (width, height) in pixels.
  std::pair<int, int> GetBannerAdSize() const;

  void Awake() override;

 private:
  engine::Routine LoadWhenReady();
  engine::Routine Reload();
  void CreateView();
  void Load();
  engine::RoutineHandle adLoadCoroutine;
};

}  // namespace Game::Services