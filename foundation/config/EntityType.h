#pragma once
// The object types the object creator designs; carried in the configuration's
// "entityType" by value name.
#include <string>

namespace Game::inline Foundation {

enum class EntityType : int {
  None = -1,
  Hat = 0,
  Purse = 1,
  Jewellery = 2,
  Shirt = 3,
};

std::string ToString(EntityType value);
bool TryParse(const std::string& text, EntityType& out);

}  // namespace Game::Foundation