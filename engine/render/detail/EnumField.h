#pragma once
// An enum field that scene files may give by name ("SolidColor") or number.
#include <string>
#include <utility>

#include "engine/scene/Fields.h"

namespace engine::detail {

template <class E, size_t N>
void EnumField(Fields& f, const char* name, E& value, const std::pair<const char*, E> (&names)[N]) {
  if (f.reading() && f.has(name) && f.node()[name].is_string()) {
    const std::string s = f.node()[name].template get<std::string>();
    for (const auto& [n, v] : names)
      if (s == n) {
        value = v;
        return;
      }
    LogFieldError(name, "unknown value '" + s + "'");
    return;
  }
  f(name, value);
}

}  // namespace engine::detail
