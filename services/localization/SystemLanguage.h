#pragma once
// The user's preferred languages by English name ("French", "German", ...),
// most preferred first: the colon-separated $LANGUAGE list, then $LC_ALL,
// $LC_MESSAGES and $LANG. Never empty ("English" when nothing is set).
#include <string>
#include <vector>

namespace Game::inline Services {

struct SystemLanguage {
  static std::vector<std::string> Preferred();
  // The first preferred language that `available` names (ignoring case);
  // the most preferred one when none is available.
  static std::string Choose(const std::vector<std::string>& preferred, const std::vector<std::string>& available);
};

}  // namespace Game::Services