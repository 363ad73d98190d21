/*
 * Turns the authored ad settings into typed structs. AdsPreferencesSO::FromJSON walks the banner
 * and interstitial arrays and builds each entry with AdInfo::FromJSON, which reads its fields
 * through EnumOf and Text. Bad input does not stop the load: a missing or mistyped field falls
 * back to a default.
 */
#include "services/ads/AdInfo.h"

#include "engine/platform/Log.h"

namespace Game::inline Services {

namespace {
// Accepts an enum as a name or a number. A missing key gives def silently, while an unlisted name
// or a value of another type gives def with a warning. An integer is cast as it stands without
// consulting names, so a bannerAdSize of 4 becomes LeaderBoard.
template <class E>
E EnumOf(const nlohmann::json& node, const char* key, std::initializer_list<std::pair<const char*, E>> names, E def) {
  auto it = node.find(key);
  if (it == node.end()) return def;
  if (it->is_number_integer()) return static_cast<E>(it->get<int>());
  if (it->is_string())
    for (auto& [name, value] : names)
      if (*it == name) return value;
  engine::Log::Warning(std::string("Ads: unknown ") + key + " " + it->dump());
  return def;
}

// A missing key and a non-string value both give an empty string, without a warning.
std::string Text(const nlohmann::json& node, const char* key) {
  auto it = node.find(key);
  return it != node.end() && it->is_string() ? it->get<std::string>() : "";
}
}  // namespace

std::pair<int, int> AdInfo::BannerAdSize(int screenWidth) const {
  switch (bannerAdSize) {
    case BannerAdSizeEnum::Banner: return {320, 50};
    case BannerAdSizeEnum::MediumRectangle: return {300, 250};
    case BannerAdSizeEnum::LeaderBoard: return {728, 90};
    // A 800 wide screen gives {800, 90} and a 600 wide one {600, 50}.
    case BannerAdSizeEnum::AdaptiveBanner: return {screenWidth, screenWidth >= 728 ? 90 : 50};
  }
  // Reached when a number with no enumerator, such as 1 or 3, came through EnumOf's integer
  // branch.
  engine::Log::Error("Ad Size Not Proper");
  return {320, 50};
}

AdInfo AdInfo::FromJSON(const nlohmann::json& node) {
  AdInfo a;
  // A non-object entry still yields a default-filled unit, and that unit takes a place in the
  // list.
  if (!node.is_object()) return a;
  a.adType = EnumOf<AdType>(node, "adType", {{"Banner", AdType::Banner}, {"Interstitial", AdType::Interstitial}},
                            AdType::Interstitial);
  a.bannerAdSize = EnumOf<BannerAdSizeEnum>(node, "bannerAdSize",
                                            {{"Banner", BannerAdSizeEnum::Banner},
                                             {"MediumRectangle", BannerAdSizeEnum::MediumRectangle},
                                             {"LeaderBoard", BannerAdSizeEnum::LeaderBoard},
                                             {"AdaptiveBanner", BannerAdSizeEnum::AdaptiveBanner}},
                                            BannerAdSizeEnum::Banner);
  a.adPosition = EnumOf<AdPosition>(node, "adPosition", {{"Top", AdPosition::Top}, {"Bottom", AdPosition::Bottom}},
                                    AdPosition::Bottom);
  a.placementName = EnumOf<AdPlacements>(node, "placementName",
                                         {{"Default", AdPlacements::Default},
                                          {"LevelSelection", AdPlacements::LevelSelection},
                                          {"Scene", AdPlacements::Scene},
                                          {"IronSource", AdPlacements::IronSource}},
                                         AdPlacements::Default);
  a.androidAdId = Text(node, "androidAdId");
  a.iOSAdId = Text(node, "iOSAdId");
  a.amazonAdId = Text(node, "amazonAdId");
  if (auto it = node.find("loadAtStart"); it != node.end() && it->is_boolean()) a.loadAtStart = it->get<bool>();
  return a;
}

AdsPreferencesSO AdsPreferencesSO::FromJSON(const nlohmann::json& node) {
  AdsPreferencesSO p;
  if (!node.is_object()) return p;
  if (auto it = node.find("useTestAds"); it != node.end() && it->is_boolean()) p.useTestAds = it->get<bool>();
  for (const char* key : {"bannerAdData", "interstitialAdData"}) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_array()) continue;
    auto& list = std::string(key) == "bannerAdData" ? p.bannerAdData : p.interstitialAdData;
    // Each list keeps its first 16 entries in authored order; later ones are dropped silently.
    for (const auto& e : *it)
      if (list.size() < 16) list.push_back(AdInfo::FromJSON(e));
  }
  return p;
}

}  // namespace Game::Services
