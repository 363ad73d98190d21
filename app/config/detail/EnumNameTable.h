#pragma once
// Value-name tables behind the configuration enums' ToString and TryParse.
#include <string>
#include <string_view>
#include <utility>

namespace Game::detail {

template <class E, size_t N>
std::string NameOf(const std::pair<E, std::string_view> (&table)[N], E value) {
  for (const auto& [v, name] : table)
    if (v == value) return std::string(name);
  // What the enum's own text conversion gives for a value without a name.
  return std::to_string(static_cast<int>(value));
}

template <class E, size_t N>
bool ParseName(const std::pair<E, std::string_view> (&table)[N], const std::string& text, E& out) {
  for (const auto& [v, name] : table) {
    if (name == text) {
      out = v;
      return true;
    }
  }
  return false;
}

}  // namespace Game::detail
