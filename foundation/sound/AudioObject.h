#pragma once
// A sound a tap-state object plays: a sound id with its loop flag and volume.
#include <string>

#include <nlohmann/json.hpp>

namespace Game::inline Foundation {

struct AudioObject {
  std::string Key;
  bool loop = false;
  float volume = 1.0f;
};

inline void to_json(nlohmann::json& j, const AudioObject& a) {
  j = nlohmann::json{{"Key", a.Key}, {"loop", a.loop}, {"volume", a.volume}};
}
inline void from_json(const nlohmann::json& j, AudioObject& a) {
  a = AudioObject{};
  if (!j.is_object()) return;
  if (auto it = j.find("Key"); it != j.end() && it->is_string()) a.Key = it->get<std::string>();
  if (auto it = j.find("loop"); it != j.end() && it->is_boolean()) a.loop = it->get<bool>();
  if (auto it = j.find("volume"); it != j.end() && it->is_number()) a.volume = it->get<float>();
}

}  // namespace Game::Foundation