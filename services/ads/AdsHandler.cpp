#include "services/ads/AdsHandler.h"

#include <string>

#include "engine/platform/Log.h"
#include "services/ads/InterstitialAdViewer.h"

namespace Game {

namespace {
const char* PlacementName(AdPlacements p) {
  switch (p) {
    case AdPlacements::Default: return "Default";
  }
  return "Default";
}

void LogRequest(AdPlacements p) {
  engine::Log::Info(std::string("Ads: interstitial ") + PlacementName(p) + " requested, none shown");
}
}  // namespace

bool AdsHandler::ShowInterstitialAd(AdPlacements placement, InterstitialAdViewer*& viewer) {
  viewer = nullptr;
  LogRequest(placement);
  return false;
}

bool AdsHandler::ShowInterstitialAd(InterstitialAdViewer*& viewer) {
  return ShowInterstitialAd(AdPlacements::Default, viewer);
}

bool AdsHandler::ShowInterstitialAd(AdPlacements placement, std::function<void()> onDone) {
  InterstitialAdViewer* viewer = nullptr;
  const bool shown = ShowInterstitialAd(placement, viewer);
  if (!shown && onDone) onDone();
  return shown;
}

}  // namespace Game
