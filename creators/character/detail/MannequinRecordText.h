#pragma once
// Small readers and writers the mannequins share for their records: colour
// texts, GUID texts that are null when empty, the colour text analytics
// reports, an entry of a record read leniently, and a wearable asset seen as
// one of its kinds.
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "characters/wearables/skin/SkinColorText.h"
#include "creators/character/CustomizableAsset.h"
#include "engine/core/Math.h"

namespace Game::inline Creators::mannequin_record {

// A colour text ("#RRGGBBAA" or without the '#'); false when it is none.
inline bool ParseColorText(const nlohmann::json& v, engine::Color& out) {
  if (!v.is_string()) return false;
  std::string t = v.get<std::string>();
  if (!t.empty() && t[0] == '#') t.erase(0, 1);
  return !t.empty() && SkinColorText::TryParse(t, out);
}

// A GUID text or null when empty.
inline nlohmann::json TextOrNull(const std::string& s) {
  return s.empty() ? nlohmann::json(nullptr) : nlohmann::json(s);
}

// The colour text analytics reports: "RGBA(r, g, b, a)" with three decimals.
inline std::string AnalyticsColor(engine::Color c) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
  return buf;
}

// The entry `key` of a record, an empty object when the record has none.
inline const nlohmann::json& Entry(const nlohmann::json& from, const char* key) {
  static const nlohmann::json empty = nlohmann::json::object();
  if (!from.is_object()) return empty;
  auto it = from.find(key);
  return it != from.end() ? *it : empty;
}

template <class T>
std::shared_ptr<T> As(const std::shared_ptr<WearableAsset>& a) {
  return std::dynamic_pointer_cast<T>(a);
}

}  // namespace Game::Creators::mannequin_record