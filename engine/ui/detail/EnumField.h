#pragma once
// Enum fields authored by name ("MiddleCenter") or by number; written by name.
// The enum's values must run 0..N-1 in the order of `names`.
#include <cstddef>
#include <string>

#include "engine/scene/Fields.h"

namespace engine::detail {

template <class E, size_t N>
void EnumField(Fields& f, const char* name, E& value, const char* const (&names)[N]) {
  if (f.writing()) {
    const int i = static_cast<int>(value);
    f.node()[name] = (i >= 0 && i < static_cast<int>(N)) ? nlohmann::json(names[i]) : nlohmann::json(i);
    return;
  }
  if (!f.has(name) || f.node()[name].is_null()) return;
  const nlohmann::json& j = f.node()[name];
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    for (size_t i = 0; i < N; ++i)
      if (s == names[i]) {
        value = static_cast<E>(i);
        return;
      }
    LogFieldError(name, "unknown value \"" + s + "\"");
  } else if (j.is_number_integer()) {
    const int i = j.get<int>();
    if (i >= 0 && i < static_cast<int>(N)) value = static_cast<E>(i);
    else LogFieldError(name, "value " + std::to_string(i) + " out of range");
  } else {
    LogFieldError(name, "expected a name or a number");
  }
}

}  // namespace engine::detail
