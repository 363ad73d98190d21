#pragma once
// Enum fields of scenes and prefabs: authored by name ("MiddleCenter") or by
// number, written by name.
#include <cstddef>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/scene/Fields.h"

namespace engine::detail {

// Reads or writes `value` under `name` through its (value, name) table; an
// unknown name or number is logged and leaves `value` as it was.
template <class E, size_t N>
void EnumField(Fields& f, const char* name, E& value, const EnumName<E> (&table)[N]) {
  if (f.writing()) {
    const char* text = NameOf(table, value);
    f.node()[name] = text ? nlohmann::json(text) : nlohmann::json(static_cast<int>(value));
    return;
  }
  if (!f.has(name) || f.node()[name].is_null()) return;
  const nlohmann::json& j = f.node()[name];
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (!TryParseName(table, s, value)) LogFieldError(name, "unknown value \"" + s + "\"");
  } else if (j.is_number_integer()) {
    const E v = static_cast<E>(j.get<int>());
    if (NameOf(table, v)) value = v;
    else LogFieldError(name, "value " + std::to_string(j.get<int>()) + " out of range");
  } else {
    LogFieldError(name, "expected a name or a number");
  }
}

// The same for an enum whose values run 0..N-1 in the order of `names`.
template <class E, size_t N>
void EnumField(Fields& f, const char* name, E& value, const char* const (&names)[N]) {
  EnumName<E> table[N];
  for (size_t i = 0; i < N; ++i) table[i] = {static_cast<E>(i), names[i]};
  EnumField(f, name, value, table);
}

}  // namespace engine::detail
