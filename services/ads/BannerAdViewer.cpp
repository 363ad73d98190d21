/*
 * Keeps one banner alive for the whole app. LoadBannerAd waits for the SDK, then CreateView makes
 * the view and Load hooks up its callbacks and requests an ad. Failures and missing network both
 * end in DestroyAndReload, which rebuilds the view from scratch, so retries never reuse an old
 * one.
 */
#include "services/ads/BannerAdViewer.h"

#include "library/FixtureExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "services/ads/AdsHandler.h"

namespace Game::inline Services {

namespace {
bool SdkReady() { return AdsHandler::Instance() && AdsHandler::Instance()->IsInitialized; }
}  // namespace

void BannerAdViewer::Awake() {
  SingletonFixture::Awake();
  SetInstance(this);
  gameObject()->DontDestroyOnLoad();
}

std::pair<int, int> BannerAdViewer::GetBannerAdSize() const { return adData.BannerAdSize(engine::Screen::width()); }

void BannerAdViewer::LoadBannerAd() { adLoadCoroutine = StartCoroutine(LoadWhenReady()); }

engine::Routine BannerAdViewer::LoadWhenReady() {
  co_await engine::Wait::Until([] { return SdkReady(); });
  CreateView();
  Load();
}

void BannerAdViewer::CreateView() {
  engine::Log::Info("Creating banner view");
  if (bannerView) DestroyAd();
  const AdsHandler* handler = AdsHandler::Instance();
  // Without a handler there is no test flag to read, so the configured Android id is used.
  const std::string unit = handler && handler->adData.useTestAds ? TestUnitId : adData.androidAdId;
  const auto [w, h] = GetBannerAdSize();
  bannerView = AdsHandler::Sdk().CreateBanner(unit, w, h);
}

void BannerAdViewer::Load() {
  if (!AdsHandler::IsNetworkReachable()) {
    // Nothing is requested while offline; the whole destroy, create and load cycle runs again in
    // 30 s.
    Library::FixtureExtensions::Invoke(this, [this] { DestroyAndReload(); }, 30);
    return;
  }
  if (!bannerView) CreateView();
  if (!bannerView) return;
  // The SDK may answer after this component is gone, so the callbacks go through a Ref and do
  // nothing once it is empty.
  engine::Ref<BannerAdViewer> self(this);
  bannerView->OnLoaded = [self](const std::string& response) {
    BannerAdViewer* v = self.get();
    if (!v) return;
    v->adLoadState = AdLoadState::Loaded;
    v->adFailedRetryCounter = 0;
    v->BannerAdHeightInPixels = v->bannerView ? static_cast<float>(v->bannerView->height) : 0;
    const engine::Camera* cam = engine::Camera::main();
    const float size = cam ? cam->orthographicSize() : 5.0f;
    // The orthographic size is half the view's height, hence the factor 2. With size 5, a 50 px
    // banner on a 1000 px screen is 2 * 5 * 50 / 1000 = 0.5 units high.
    v->BannerAdHeightInVexaUnits = 2 * size * v->BannerAdHeightInPixels / static_cast<float>(engine::Screen::height());
    engine::Log::Info("Banner view loaded an ad with response : " + response);
  };
  bannerView->OnLoadFailed = [self](const AdError& e) {
    BannerAdViewer* v = self.get();
    if (!v) return;
    v->adLoadState = AdLoadState::Failed;
    ++v->adFailedRetryCounter;
    engine::Log::Info("Banner view failed to load an ad with error : " + e.message);
    Library::FixtureExtensions::Invoke(v, [v] { v->DestroyAndReload(); }, 10);
  };
  engine::Log::Info("Loading banner ad.");
  AdsHandler::Sdk().LoadBanner(bannerView);
  // A BannerView starts out visible, so it has to be hidden here until someone asks to show it.
  SetAdVisibility(false);
  adLoadCoroutine = {};
}

void BannerAdViewer::DestroyAndReload() {
  // Stops a load or reload still waiting, so that two of them don't both build a view.
  adLoadCoroutine.Stop();
  adLoadCoroutine = StartCoroutine(Reload());
}

engine::Routine BannerAdViewer::Reload() {
  co_await engine::Wait::Until([] { return SdkReady(); });
  DestroyAd();
  CreateView();
  Load();
}

void BannerAdViewer::SetAdVisibility(bool visible) {
  if (!bannerView) return;
  bannerView->visible = visible;
  IsShowing = visible;
}

void BannerAdViewer::DestroyAd() {
  engine::Log::Info("Destroying banner ad.");
  if (bannerView) bannerView->destroyed = true;
  bannerView.reset();
}

}  // namespace Game::Services
