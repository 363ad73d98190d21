/*
 * Reads the hover table from JSON into a flat list, then answers queries by scanning that list for
 * one target and loading the effects it names.
 */
#include "app/data/HoverDataScriptable.h"

#include "app/assets/AssetLoader.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

std::map<int, engine::ParticleSystem*> HoverDataScriptable::GetInteractorVfxData(int target) const {
  std::map<int, engine::ParticleSystem*> out;
  for (const Entry& e : interactions) {
    if (e.target != target || e.vfx.empty() || e.vfx == "none") continue;
    // If two entries share target and tool, the later one that loads wins.
    if (engine::ParticleSystem* ps = AssetLoader::LoadAssetByPath<engine::ParticleSystem>(e.vfx)) out[e.tool] = ps;
  }
  return out;
}

void HoverDataScriptable::FromJSON(const nlohmann::json& node, const std::string& source) {
  // Cleared first, so a missing or malformed list leaves the table empty and not holding old
  // entries.
  interactions.clear();
  const auto it = node.is_object() ? node.find("interactions") : node.end();
  if (it == node.end()) return;
  if (!it->is_array()) {
    engine::Log::Warning("Hover data " + source + ": \"interactions\" is not a list");
    return;
  }
  for (const auto& e : *it) {
    // An absent key reads as null and fails the integer test, so only that entry is dropped and
    // the rest still load.
    if (!e.is_object() || !e.value("target", nlohmann::json()).is_number_integer() ||
        !e.value("tool", nlohmann::json()).is_number_integer()) {
      engine::Log::Warning("Hover data " + source + ": an entry without target and tool kinds was skipped");
      continue;
    }
    Entry entry;
    entry.target = e["target"].get<int>();
    entry.tool = e["tool"].get<int>();
    if (auto v = e.find("vfx"); v != e.end() && v->is_string()) entry.vfx = v->get<std::string>();
    interactions.push_back(std::move(entry));
  }
}

}  // namespace Game
