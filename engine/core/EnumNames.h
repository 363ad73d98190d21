#pragma once
// Enums read and written by name: a table of (value, name) pairs, looked up
// both ways. The one helper behind every enum that files, scenes and saves
// spell by name.
#include <cstddef>
#include <string_view>

namespace engine {

template <class E>
struct EnumName {
  E value;
  const char* name;
};

// The first name of `value` in `table`, or nullptr when it has none.
template <class E, size_t N>
const char* NameOf(const EnumName<E> (&table)[N], E value) {
  for (const auto& e : table)
    if (e.value == value) return e.name;
  return nullptr;
}

// The value named exactly `name` (case-sensitive); false and `out` untouched otherwise.
template <class E, size_t N>
bool TryParseName(const EnumName<E> (&table)[N], std::string_view name, E& out) {
  for (const auto& e : table) {
    if (name == e.name) {
      out = e.value;
      return true;
    }
  }
  return false;
}

}  // namespace engine
