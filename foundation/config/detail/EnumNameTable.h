#pragma once
// The configuration enums' ToString: a value without a name reads as its
// number, as the enum's own text conversion gives it.
#include <string>

#include "engine/core/EnumNames.h"

namespace Game::inline Foundation::detail {

template <class E, size_t N>
std::string NameOf(const engine::EnumName<E> (&table)[N], E value) {
  const char* name = engine::NameOf(table, value);
  return name ? std::string(name) : std::to_string(static_cast<int>(value));
}

}  // namespace Game::Foundation::detail