#include "app/ui/Utilities.h"

namespace Game::inline App {

std::string Utilities::GetIncreasingDots(const std::string& dots) {
  if (dots.empty()) return ".";
  if (dots == ".") return "..";
  if (dots == "..") return "...";
  if (dots == "...") return "";
  return ".";
}

}  // namespace Game::App