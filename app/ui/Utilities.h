#pragma once
// Small text helpers of the app's screens.
#include <string>

namespace Game::inline App {

struct Utilities {
  // The loading dots' next step: "" -> "." -> ".." -> "..." -> ""; anything else -> ".".
  static std::string GetIncreasingDots(const std::string& dots);
};

}  // namespace Game::App