/*
 * Runs the app's advertising from the consent check to the closing of an ad, around one live
 * handler in instance_ and one SDK shared through Sdk(). Awake, when selfInitialize is set, claims
 * the instance and starts the coroutine that builds the viewers; Start runs the consent check. The
 * start-up decision goes through LoadHomeScreen, which may start an ad SDK and then fires
 * OnConsentStatusSet. Viewers are kept in maps by placement, and the show calls look them up
 * there. ShowAdsForRussia switches between the mediation SDK and the main one, so a change to one
 * side usually needs a look at the other.
 */
#include "services/ads/AdsHandler.h"

#include <string>

#include "library/FixtureExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "services/ads/BannerAdViewer.h"
#include "services/ads/InterstitialAdViewer.h"
#include "services/ads/IronSourceAdViewer.h"
#include "services/plugin/PluginManager.h"

namespace Game::inline Services {

namespace {
// The first use registers a world reset hook, once, that empties the slot; the next Sdk() call
// then builds a fresh default SDK.
std::shared_ptr<AdsSdk>& SdkSlot() {
  static std::shared_ptr<AdsSdk> sdk;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    engine::World::Get().AddResetHook([] { SdkSlot().reset(); });
  }
  return sdk;
}

const char* PlacementName(AdPlacements p) {
  switch (p) {
    case AdPlacements::Default: return "Default";
    case AdPlacements::LevelSelection: return "LevelSelection";
    case AdPlacements::Scene: return "Scene";
    case AdPlacements::IronSource: return "IronSource";
  }
  return "Default";
}

// Test devices of the consent and ad SDKs (hashed ids, no real device).
const std::vector<std::string> kConsentTestDevices{"9CFF3BC8E69478E22910A6D862EB13D3",
                                                   "2F6E1A9C7B3D4E5F8A9B0C1D2E3F4A5B",
                                                   "7A8B9C0D1E2F3A4B5C6D7E8F9A0B1C2D"};
const std::vector<std::string> kAdTestDevices{"4D5F8DF8C940FF2CDB4B9DCC326FDECD"};
}  // namespace

// Creates the recording SDK on demand, so SetSdk with null brings it back. Don't keep the returned
// reference across SetSdk or a world reset, since either can release the object.
AdsSdk& AdsHandler::Sdk() {
  std::shared_ptr<AdsSdk>& slot = SdkSlot();
  if (!slot) slot = std::make_shared<RecordingAdsSdk>();
  return *slot;
}

void AdsHandler::SetSdk(std::shared_ptr<AdsSdk> sdk) { SdkSlot() = std::move(sdk); }

bool AdsHandler::IsCountryRussia() { return PluginManager::Instance()->IsCountryRussia; }

bool AdsHandler::IsNetworkReachable() {
  if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) return true;
  engine::Log::Warning("No Internet Connection");
  return false;
}

ConsentStatus AdsHandler::consentStatus() {
  if (!Instance()) return ConsentStatus::NotRequired;
  return Sdk().consentStatus();
}

// --- start-up -------------------------------------------------------------------------------

void AdsHandler::Awake() {
  if (selfInitialize) Initialize();
}

void AdsHandler::Initialize() {
  if (AdsHandler* live = instance_.get(); live && live != this) {
    // Start tests this flag, so a second handler runs no consent check even if its Start is still
    // called.
    duplicate_ = true;
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  gameObject()->DontDestroyOnLoad();
  if (!adDataPath.empty()) adData = AdsPreferencesSO::FromJSON(engine::SceneLoader::ReadContentJson(adDataPath));
  // Online, the consent check is left to Start and only the viewers are set up here; offline, the
  // waiting coroutine takes care of both the start-up signal and the viewers.
  if (IsNetworkReachable()) StartCoroutine(SetUpViewers());
  else StartCoroutine(WaitForInternetThenContinueChecking());
}

void AdsHandler::Start() {
  if (duplicate_ || instance_.get() != this) return;
  if (IsNetworkReachable()) StartCoroutine(CheckConsentUpdate());
  const engine::Camera* cam = engine::Camera::main();
  const int h = engine::Screen::height();
  // Takes 150 pixels as a share of the screen height and scales it by the visible world height,
  // twice the orthographic size. With a height of 1500 and a size of 5 that is 0.1 * 10 = 1 unit.
  // Without a camera a size of 5 is assumed.
  defaultBannerHeightInUnits = h > 0 ? 150.0f / static_cast<float>(h) * 2 * (cam ? cam->orthographicSize() : 5.0f) : 0;
}

void AdsHandler::OnDestroy() {
  // The check keeps a destroyed duplicate from clearing the live handler's registration.
  if (instance_.get() == this) instance_ = nullptr;
}

engine::Routine AdsHandler::CheckConsentUpdate() {
  // The country flag is read only after this wait, because it decides between starting ads
  // directly and asking the consent SDK.
  co_await engine::Wait::Until([] { return PluginManager::Instance()->IsRemoteConfigInitialised; });
  engine::Log::Info(std::string("Is Remote Config Initialised :") +
                    (PluginManager::Instance()->IsRemoteConfigInitialised ? "true" : "false"));
  engine::Log::Info(std::string("Is Country Russia :") + (IsCountryRussia() ? "true" : "false"));
  if (IsCountryRussia()) LoadHomeScreen(true);
  else CheckConsentStatus();
}

void AdsHandler::CheckConsentStatus() {
  // The SDK may answer after this handler is destroyed; the Ref then comes back empty and the
  // answer is dropped.
  engine::Ref<AdsHandler> self(this);
  Sdk().RequestConsentInfoUpdate(false, [self](AdResult error) {
    if (AdsHandler* h = self.get()) h->OnConsentInfoUpdated(std::move(error));
  });
}

void AdsHandler::OnConsentInfoUpdated(AdResult error) {
  if (error) {
    LoadHomeScreen(false);
    engine::Log::Error("Consent information update failed: " + error->message);
    return;
  }
  // Obtained and NotRequired go on with ads, Unknown goes on without them. Required hands over to
  // the consent form, and the decision then comes from its callbacks.
  switch (Sdk().consentStatus()) {
    case ConsentStatus::Obtained:
    case ConsentStatus::NotRequired:
      LoadHomeScreen(true);
      return;
    case ConsentStatus::Unknown:
      engine::Log::Info("NoNetWork");
      LoadHomeScreen(false);
      return;
    case ConsentStatus::Required:
      if (Sdk().IsConsentFormAvailable()) {
        engine::Log::Info("Show popup");
        LoadConsentForm();
      }
      return;
  }
}

void AdsHandler::LoadConsentForm() {
  engine::Ref<AdsHandler> self(this);
  Sdk().LoadConsentForm([self](AdResult error) {
    AdsHandler* h = self.get();
    if (!h) return;
    if (error) {
      engine::Log::Error(error->message + "error code " + std::to_string(error->code) + "-------error message " +
                         error->message);
      h->LoadHomeScreen(false);
      return;
    }
    if (Sdk().consentStatus() != ConsentStatus::Required) return;
    Sdk().ShowConsentForm([self](AdResult dismissed) {
      // Looked up again because this callback runs later than the load callback around it, and the
      // handler may have gone in the meantime.
      AdsHandler* h = self.get();
      if (!h) return;
      if (dismissed) {
        engine::Log::Error("Consent form error: " + dismissed->message);
        h->LoadHomeScreen(false);
        return;
      }
      if (Sdk().CanRequestAds()) h->LoadHomeScreen(true);
    });
  });
}

// Ads are started before the signal, but on the main path IsInitialized turns true only in the
// SDK's callback. Listeners must not take the signal to mean that ads are ready.
void AdsHandler::LoadHomeScreen(bool withAds) {
  if (withAds) InitializeAd();
  OnConsentStatusSet.Invoke();
}

void AdsHandler::InitializeAd() {
  if (ShowAdsForRussia()) {
    // Without a key the mediation SDK is not started and IsInitialized stays false, yet
    // LoadHomeScreen still fires its signal, so the app goes on.
    if (ironSourceAppKey.empty()) {
      engine::Log::Error("App key is should not be null");
      return;
    }
    Sdk().InitializeMediation(ironSourceAppKey);
    engine::Log::Info("Initializing Ironsource");
    IsInitialized = true;
    return;
  }
  // Set ahead of Initialize so that the child-directed settings are in place when the SDK starts.
  if (isChildDirected) Sdk().SetRequestConfiguration(true, kAdTestDevices, "G");
  engine::Ref<AdsHandler> self(this);
  Sdk().Initialize([self](std::vector<AdapterStatus> adapters) {
    for (const AdapterStatus& a : adapters)
      engine::Log::Info("Adapter: " + a.name + (a.ready ? " is initialized." : " not ready."));
    if (AdsHandler* h = self.get()) h->IsInitialized = true;
  });
}

engine::Routine AdsHandler::SetUpViewers() {
  co_await engine::Wait::NextFrame();
  // ShowAdsForRussia below chooses which viewers to build, so the plugin data must be ready first.
  co_await engine::Wait::Until([] {
    PluginManager* pm = PluginManager::Instance();
    return pm->IsReady && pm->IsRemoteConfigInitialised;
  });
  if (ShowAdsForRussia()) {
    engine::SceneObject* m = engine::SceneObject::Create("IronSourceAdViewer");
    m->transform()->SetParent(transform());
    // Inside this class the member IronSourceAdViewer hides the class of the same name, hence the
    // Game:: prefix.
    IronSourceAdViewer = m->AddComponent<Game::IronSourceAdViewer>();
    IronSourceAdViewer->StartLoadingAd();
    engine::SceneObject* v = engine::SceneObject::Create("IronSource_InterstitialAdViewer");
    v->transform()->SetParent(transform());
    // This viewer gets no ad data and is not told to load; it stands in the map so that callers
    // can follow a mediation ad's state as they would any other.
    interstitialAdViewers[AdPlacements::IronSource] = v->AddComponent<InterstitialAdViewer>();
    co_return;
  }
  for (const AdInfo& info : adData.interstitialAdData) {
    engine::SceneObject* v = engine::SceneObject::Create("InterstitialAdViewer");
    v->transform()->SetParent(transform());
    InterstitialAdViewer* viewer = v->AddComponent<InterstitialAdViewer>();
    // A viewer already being destroyed must not enter the map, where it would replace a usable
    // entry for that placement.
    if (!viewer || viewer->IsDestroying()) continue;  // one viewer per app
    interstitialAdViewers[info.placementName] = viewer;
    viewer->SetData(info);
    if (info.loadAtStart) viewer->StartLoadingAd();
  }
}

engine::Routine AdsHandler::WaitForInternetThenContinueChecking() {
  // Fires the start-up signal without ads first, so the app is not held up while offline.
  LoadHomeScreen(false);
  co_await engine::Wait::Until([] {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
  });
  if (Game::AnalyticsManager* analytics = PluginManager::Instance()->AnalyticsManager())
    StartCoroutine(analytics->ReInit(this));
  // The listeners have already had their signal above; clearing them lets the next call start the
  // ads without running them a second time.
  OnConsentStatusSet.RemoveAllListeners();
  LoadHomeScreen(true);
  StartCoroutine(SetUpViewers());
}

// --- interstitials --------------------------------------------------------------------------------

bool AdsHandler::IsInterstitialAdReady(AdPlacements placement) {
  // On the mediation path the placement is ignored, as one viewer answers for them all.
  if (ShowAdsForRussia()) return IronSourceAdViewer && IronSourceAdViewer->InterstitialAdReady();
  auto it = interstitialAdViewers.find(placement);
  return it != interstitialAdViewers.end() && it->second && it->second->IsAdLoaded();
}

void AdsHandler::LoadInterstitialAd(AdPlacements placement) {
  if (ShowAdsForRussia()) {
    if (IronSourceAdViewer) IronSourceAdViewer->LoadInterstitialAd();
    return;
  }
  auto it = interstitialAdViewers.find(placement);
  if (it != interstitialAdViewers.end() && it->second) it->second->LoadInterstitialAd();
}

bool AdsHandler::ShowInterstitialAd(AdPlacements placement, InterstitialAdViewer*& viewer, bool mediationSwitch) {
  viewer = nullptr;
  const bool mediation = mediationSwitch && ShowAdsForRussia();
  // With the switch on, a request for Scene is redirected to the IronSource entry; with it off,
  // the caller's placement stands even where mediation is active.
  if (mediation) placement = AdPlacements::IronSource;
  auto it = interstitialAdViewers.find(placement);
  if (it == interstitialAdViewers.end() || !it->second) {
    engine::Log::Info(std::string("Ads: interstitial ") + PlacementName(placement) + " requested, none shown");
    return false;
  }
  // Set before it is known whether an ad can show, so callers must go by the return value and not
  // by a non-null viewer.
  viewer = it->second.get();
  if (!mediation) return viewer->ShowInterstitialAd();
  if (!IronSourceAdViewer || !IronSourceAdViewer->InterstitialAdReady()) return false;
  // The state changes before the ad is requested, so a close callback that comes at once is not
  // overwritten by Showing.
  viewer->SetStateToShowing();
  engine::Ref<InterstitialAdViewer> ref(viewer);
  IronSourceAdViewer->ShowInterstitialAd([ref] {
    if (InterstitialAdViewer* v = ref.get()) v->AdCloseEvent();
  });
  return true;
}

bool AdsHandler::ShowInterstitialAd(AdPlacements placement, InterstitialAdViewer*& viewer) {
  viewer = nullptr;
  if (AdsHandler* h = Instance()) return h->ShowInterstitialAd(placement, viewer, true);
  engine::Log::Info(std::string("Ads: interstitial ") + PlacementName(placement) + " requested, none shown");
  return false;
}

bool AdsHandler::ShowInterstitialAd(InterstitialAdViewer*& viewer) {
  viewer = nullptr;
  if (AdsHandler* h = Instance()) return h->ShowInterstitialAd(AdPlacements::Default, viewer, false);
  engine::Log::Info("Ads: interstitial Default requested, none shown");
  return false;
}

bool AdsHandler::ShowInterstitialAd(AdPlacements placement, std::function<void()> onDone) {
  InterstitialAdViewer* viewer = nullptr;
  const bool shown = ShowInterstitialAd(placement, viewer);
  if (!shown) {
    // Runs inside this call, so the caller must be ready for onDone before the function returns.
    if (onDone) onDone();
    return false;
  }
  // Once the ad is over (the viewer leaves Showing).
  engine::Ref<InterstitialAdViewer> ref(viewer);
  // The wait is tied to the handler. A viewer that no longer exists counts as finished, so onDone
  // does not wait on a state that can't change any more.
  if (AdsHandler* h = Instance())
    Library::FixtureExtensions::WaitUntilAndInvoke(
        h, [ref] { return !ref || ref->adLoadState != AdLoadState::Showing; }, std::move(onDone));
  return true;
}

// --- banners ---------------------------------------------------------------------------------

void AdsHandler::LoadBannerAd(AdPlacements placement) {
  auto it = bannerAdViewers.find(placement);
  if (it != bannerAdViewers.end() && it->second) it->second->LoadBannerAd();
}

void AdsHandler::HideBannerAd(AdPlacements placement) {
  if (ShowAdsForRussia()) {
    if (IronSourceAdViewer) IronSourceAdViewer->HideBannerAd();
    return;
  }
  auto it = bannerAdViewers.find(placement);
  if (it != bannerAdViewers.end() && it->second) it->second->SetAdVisibility(false);
}

void AdsHandler::DestroyBannerAd(AdPlacements placement) {
  auto it = bannerAdViewers.find(placement);
  if (it != bannerAdViewers.end() && it->second) it->second->DestroyAd();
}

// A loaded banner's own height is used unless it is 0, which counts as not measured; otherwise the
// estimate made in Start stands in.
float AdsHandler::GetBannerHeightInUnits(AdPlacements placement) const {
  auto it = bannerAdViewers.find(placement);
  if (it != bannerAdViewers.end() && it->second && it->second->IsAdLoaded() &&
      it->second->BannerAdHeightInVexaUnits != 0)
    return it->second->BannerAdHeightInVexaUnits;
  return defaultBannerHeightInUnits;
}

void AdsHandler::SerializeFields(engine::Fields& f) {
  engine::Component::SerializeFields(f);
  // The "adData" key holds the path of the JSON file, not the data; Initialize reads that file
  // into the adData member.
  f("adData", adDataPath);
  f("isChildDirected", isChildDirected);
  f("selfInitialize", selfInitialize);
  f("IronSourceAds", IronSourceAds);
  f("ironSourceAppKey", ironSourceAppKey);
}

}  // namespace Game::Services
