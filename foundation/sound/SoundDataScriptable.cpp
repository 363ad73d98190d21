/*
 * Fills the sound table from JSON and looks up clip paths by scanning it in file order, so the
 * first of two entries with the same name wins.
 */
#include "foundation/sound/SoundDataScriptable.h"

#include "engine/platform/Log.h"

namespace Game::inline Foundation {

std::string SoundDataScriptable::GetSoundPath(const std::string& key) const {
  for (const SoundContainer& c : soundData)
    if (c.clipName == key) return c.clipPath;
  return "";
}

void SoundDataScriptable::FromJSON(const nlohmann::json& node, const std::string& source) {
  // Emptied before the checks, so a bad reload leaves no sounds from the earlier table.
  soundData.clear();
  const auto it = node.is_object() ? node.find("soundData") : node.end();
  if (!node.is_object() || it == node.end() || !it->is_array()) {
    engine::Log::Warning("Sound table " + source + " has no \"soundData\" list; every sound is silent");
    return;
  }
  for (const auto& e : *it) {
    if (!e.is_object() || !e.contains("clipName") || !e["clipName"].is_string()) {
      engine::Log::Warning("Sound table " + source + ": an entry without \"clipName\" was skipped");
      continue;
    }
    SoundContainer c;
    c.clipName = e["clipName"].get<std::string>();
    // An entry without a path is kept with an empty one, which GetSoundPath returns just as it
    // does for an unknown name.
    if (auto p = e.find("clipPath"); p != e.end() && p->is_string()) c.clipPath = p->get<std::string>();
    soundData.push_back(std::move(c));
  }
}

}  // namespace Game::Foundation
