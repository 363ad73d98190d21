#pragma once
// One entry of the screen registry: the name screens are opened by and the
// asset GUID of the screen's template.
#include <string>

namespace Game::inline Foundation {

struct ScreenTuple {
  std::string name;
  std::string guid;
};

}  // namespace Game::Foundation