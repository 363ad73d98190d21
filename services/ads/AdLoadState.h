#pragma once

namespace Game::inline Services {

enum class AdLoadState : int { None = 0, Loading = 1, Loaded = 2, Failed = 3, Showing = 4 };

// Where in the app an ad is asked for. Default is the interstitial;
// IronSource carries the mediation interstitial's state.
enum class AdPlacements : int { Default = 0, LevelSelection = 1, Scene = 2, IronSource = 99 };

}  // namespace Game::Services