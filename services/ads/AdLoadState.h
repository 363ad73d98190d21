#pragma once

namespace Game {

enum class AdLoadState : int { None = 0, Loading = 1, Loaded = 2, Failed = 3, Showing = 4 };

// Where in the app an ad is asked for.
enum class AdPlacements : int { Default = 0 };

}  // namespace Game
