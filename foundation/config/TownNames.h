#pragma once
// The towns; the value name is the configuration's "townName".
#include <string>

namespace Game::inline Foundation {

enum class TownNames : int {
  Corvel = 0,
  Hospital = 1,
  PetShop = 2,
  Blank = 3,
};

std::string ToString(TownNames value);
bool TryParse(const std::string& text, TownNames& out);

}  // namespace Game::Foundation