/*
 * Holds, for each interactee kind, the interactor kinds that go with it and the particle effect of
 * each. FromJSON rebuilds hoverData and drops entries whose kind cannot be read; the lookups then
 * scan it for the first matching record. Effects are kept as paths and loaded only when a lookup
 * asks for them.
 */
#include "foundation/data/HoverDataScriptable.h"

#include "foundation/assets/AssetLoader.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"

namespace Game::inline Foundation {

namespace {
// Most records list a handful of targets; a corrupt table is cut here.
constexpr size_t kMaxRecords = 1000;
constexpr size_t kMaxTargets = 200;

bool ReadKind(const nlohmann::json& v, int& out) {
  if (v.is_number_integer()) {
    out = v.get<int>();
    return true;
  }
  // Names can be read only once KindByName is set, so it must be set before a table that uses them
  // is loaded.
  if (!v.is_string() || !HoverDataScriptable::KindByName) return false;
  return HoverDataScriptable::KindByName(v.get<std::string>(), out);
}
}  // namespace

// Later records of the same kind are not merged in and stay unreached.
const HoverDataScriptable::HoverData* HoverDataScriptable::FirstRecord(int interacteeID) const {
  for (const HoverData& d : hoverData)
    if (d.interacteeID == interacteeID) return &d;
  return nullptr;
}

std::vector<int> HoverDataScriptable::GetInteractorsID(int interacteeID) const {
  std::vector<int> out;
  if (const HoverData* d = FirstRecord(interacteeID))
    for (const InteractorHoverData& e : d->interactorHoverData) out.push_back(e.id);
  return out;
}

std::map<int, engine::ParticleSystem*> HoverDataScriptable::GetInteractorVfxData(int id) const {
  std::map<int, engine::ParticleSystem*> out;
  const HoverData* d = FirstRecord(id);
  if (!d) return out;
  for (const InteractorHoverData& e : d->interactorHoverData) {
    // The first usable entry wins: for one id with the paths "none", "a" and "b", the map gets the
    // effect of "a".
    if (e.particleEffectPath == "none" || out.count(e.id)) continue;
    // An empty path still enters its id, with a null effect, so callers must expect null.
    out[e.id] = GetParticleEffect(e.particleEffectPath);
  }
  return out;
}

engine::ParticleSystem* HoverDataScriptable::GetParticleEffect(const std::string& path) {
  if (path.empty()) return nullptr;
  return AssetLoader::LoadAssetByPath<engine::ParticleSystem>(path);
}

void HoverDataScriptable::FromJSON(const nlohmann::json& node, const std::string& source) {
  hoverData.clear();
  // A node that is not an object takes the same exit as a missing key: an empty table and no
  // warning.
  const auto it = node.is_object() ? node.find("hoverData") : node.end();
  if (it == node.end()) return;
  if (!it->is_array()) {
    engine::Log::Warning("Hover data " + source + ": \"hoverData\" is not a list");
    return;
  }
  for (const auto& r : *it) {
    if (hoverData.size() >= kMaxRecords) {
      engine::Log::Warning("Hover data " + source + ": more than " + std::to_string(kMaxRecords) + " records, the rest skipped");
      break;
    }
    HoverData record;
    // The object test must come first, as value() throws on other types; a missing kind becomes
    // null, which ReadKind refuses.
    if (!r.is_object() || !ReadKind(r.value("interacteeID", nlohmann::json()), record.interacteeID)) {
      engine::Log::Warning("Hover data " + source + ": a record without a tool kind was skipped");
      continue;
    }
    if (auto list = r.find("interactorHoverData"); list != r.end() && list->is_array()) {
      for (const auto& e : *list) {
        // Targets past the 200th are dropped without a log line, and the record is kept.
        if (record.interactorHoverData.size() >= kMaxTargets) break;
        InteractorHoverData target;
        if (!e.is_object() || !ReadKind(e.value("id", nlohmann::json()), target.id)) {
          engine::Log::Warning("Hover data " + source + ": a target without a kind was skipped");
          continue;
        }
        // With "none" the target is still listed by GetInteractorsID but left out of
        // GetInteractorVfxData.
        if (auto p = e.find("particleEffectPath"); p != e.end() && p->is_string()) target.particleEffectPath = p->get<std::string>();
        else target.particleEffectPath = "none";
        record.interactorHoverData.push_back(std::move(target));
      }
    }
    // A record without a target list is kept too, and as the first of its kind it hides later
    // ones.
    hoverData.push_back(std::move(record));
  }
}

}  // namespace Game::Foundation
