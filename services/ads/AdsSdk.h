#pragma once
// What the advertising service needs of the ad SDKs behind it: the consent
// (user-messaging) SDK, the main ad SDK and the mediation SDK. A device build
// plugs the vendors' SDKs in here; this machine has none, so RecordingAdsSdk
// stands in. Every callback is delivered on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game::inline Services {

// The consent SDK's state.
enum class ConsentStatus : int { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirement : int { Unknown = 0, NotRequired = 1, Required = 2 };

struct AdError {
  int code = 0;
  std::string message;
};
using AdResult = std::optional<AdError>;  // none: success

// A loaded interstitial. The SDK fires its events; the viewer listens.
struct InterstitialAd {
  std::string response;       // the load's response text
  std::string adSourceName;   // the adapter that served it ("" when unknown)
  bool canShow = true;
  bool shown = false;
  bool destroyed = false;
  std::function<void(long long micros, const std::string& currency)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
  // The reload handlers a viewer attaches besides the events.
  std::function<void()> OnClosedReload;
  std::function<void(const AdError&)> OnFailedReload;
};

// A banner view.
struct BannerView {
  std::string unitId;
  int width = 320, height = 50;  // pixels
  bool visible = true;
  bool destroyed = false;
  std::function<void(const std::string& response)> OnLoaded;
  std::function<void(const AdError&)> OnLoadFailed;
};

struct AdapterStatus {
  std::string name;
  bool ready = false;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  // --- consent ---
  virtual void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, std::function<void(AdResult)> done) = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void LoadConsentForm(std::function<void(AdResult)> done) = 0;
  virtual void ShowConsentForm(std::function<void(AdResult)> dismissed) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual PrivacyOptionsRequirement privacyOptionsRequirement() const = 0;
  virtual void ShowPrivacyOptionsForm(std::function<void(AdResult)> dismissed) = 0;
  // --- the main SDK ---
  virtual void SetRequestConfiguration(bool childDirected, const std::vector<std::string>& testDevices,
                                       const std::string& maxAdContentRating) = 0;
  virtual void Initialize(std::function<void(std::vector<AdapterStatus>)> done) = 0;
  virtual void LoadInterstitial(const std::string& unitId,
                                std::function<void(std::shared_ptr<InterstitialAd>, AdResult)> done) = 0;
  // Shows a loaded ad (the ad then fires opened and, later, closed).
  virtual void ShowInterstitial(const std::shared_ptr<InterstitialAd>& ad) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, int width, int height) = 0;
  virtual void LoadBanner(const std::shared_ptr<BannerView>& view) = 0;
  // --- the mediation SDK ---
  virtual void InitializeMediation(const std::string& appKey) = 0;
  virtual bool IsMediationInterstitialReady() = 0;
  virtual void LoadMediationInterstitial() = 0;
  // `closed` runs when the ad closes, with (ad network, revenue text, country).
  virtual void ShowMediationInterstitial(std::function<void(std::string, std::string, std::string)> closed) = 0;
};

// The stand-in SDKs: answers from their settings, keeps what was asked.
// With the defaults, consent is not required, initialising succeeds and no
// ad is ever filled (there is no ad network on this machine).
class RecordingAdsSdk : public AdsSdk {
 public:
  // Settings.
  AdResult consentUpdateResult;
  ConsentStatus status = ConsentStatus::NotRequired;
  ConsentStatus statusAfterForm = ConsentStatus::Obtained;
  bool formAvailable = true;
  AdResult formLoadResult;
  AdResult formDismissResult;
  bool canRequestAds = true;
  PrivacyOptionsRequirement privacy = PrivacyOptionsRequirement::NotRequired;
  bool fillInterstitials = false;
  bool fillBanners = false;
  bool mediationReady = false;
  bool answerLoads = true;  // false: loads stay pending until AnswerLoad

  // What was asked.
  std::vector<std::string> calls;
  std::vector<std::shared_ptr<InterstitialAd>> interstitials;
  std::vector<std::shared_ptr<BannerView>> banners;
  std::vector<std::function<void(std::shared_ptr<InterstitialAd>, AdResult)>> pendingLoads;
  std::function<void(std::string, std::string, std::string)> mediationClosed;

  // Answers the oldest pending load (a filled ad when `fill`).
  void AnswerLoad(bool fill);
  // The last shown ad closes / fails to open.
  void CloseShownAd();

  void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, std::function<void(AdResult)> done) override;
  ConsentStatus consentStatus() const override { return status; }
  bool IsConsentFormAvailable() const override { return formAvailable; }
  void LoadConsentForm(std::function<void(AdResult)> done) override;
  void ShowConsentForm(std::function<void(AdResult)> dismissed) override;
  bool CanRequestAds() const override { return canRequestAds; }
  PrivacyOptionsRequirement privacyOptionsRequirement() const override { return privacy; }
  void ShowPrivacyOptionsForm(std::function<void(AdResult)> dismissed) override;
  void SetRequestConfiguration(bool childDirected, const std::vector<std::string>& testDevices,
                               const std::string& maxAdContentRating) override;
  void Initialize(std::function<void(std::vector<AdapterStatus>)> done) override;
  void LoadInterstitial(const std::string& unitId,
                        std::function<void(std::shared_ptr<InterstitialAd>, AdResult)> done) override;
  void ShowInterstitial(const std::shared_ptr<InterstitialAd>& ad) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, int width, int height) override;
  void LoadBanner(const std::shared_ptr<BannerView>& view) override;
  void InitializeMediation(const std::string& appKey) override;
  bool IsMediationInterstitialReady() override;
  void LoadMediationInterstitial() override;
  void ShowMediationInterstitial(std::function<void(std::string, std::string, std::string)> closed) override;

 private:
  std::shared_ptr<InterstitialAd> lastShown_;
};

}  // namespace Game::Services