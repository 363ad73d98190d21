#pragma once
// The ad units, as authored data: {"useTestAds": bool, "bannerAdData": [...],
// "interstitialAdData": [{"adType": "Interstitial", "placementName": "Default",
// "androidAdId": "...", "loadAtStart": true, ...}]}.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/ads/AdLoadState.h"

namespace Game::inline Services {

enum class AdType : int { Banner = 0, Interstitial = 1 };
enum class BannerAdSizeEnum : int { Banner = 0, MediumRectangle = 2, LeaderBoard = 4, AdaptiveBanner = 5 };
enum class AdPosition : int { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

struct AdInfo {
  AdType adType = AdType::Interstitial;
  BannerAdSizeEnum bannerAdSize = BannerAdSizeEnum::Banner;
  AdPosition adPosition = AdPosition::Bottom;
  AdPlacements placementName = AdPlacements::Default;
  std::string androidAdId, iOSAdId, amazonAdId;
  bool loadAtStart = true;

  const std::string& AdID() const { return androidAdId; }
  // (width, height) in pixels: the standard banner, the medium rectangle,
  // the leaderboard, or full width for the adaptive banner. Any other size
  // logs "Ad Size Not Proper" and gives the standard banner.
  std::pair<int, int> BannerAdSize(int screenWidth) const;

  static AdInfo FromJSON(const nlohmann::json& node);
};

struct AdsPreferencesSO {
  bool useTestAds = false;
  std::vector<AdInfo> bannerAdData;
  std::vector<AdInfo> interstitialAdData;

  static AdsPreferencesSO FromJSON(const nlohmann::json& node);
};

}  // namespace Game::Services