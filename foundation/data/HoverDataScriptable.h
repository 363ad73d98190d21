#pragma once
// Which hover tools act on which targets, and the particle effect each tool
// shows over each target. One record per tool kind:
//   {"hoverData": [{"interacteeID": "Thermometer",
//                   "interactorHoverData": [{"id": "CharacterHead", "particleEffectPath": "none"}]}]}
// Kinds are HoverID names (or their numbers). Only the first record of a
// tool kind is read; the order of each record's targets is kept.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/assets/TableAssetWithPreBuild.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Foundation {

class HoverDataScriptable : public TableAssetWithPreBuild {
 public:
  struct InteractorHoverData {
    int id = 0;
    std::string particleEffectPath;  // asset path of a template with a particle effect, or "none"
  };
  struct HoverData {
    int interacteeID = 0;
    std::vector<InteractorHoverData> interactorHoverData;
  };
  std::vector<HoverData> hoverData;

  // The target kinds of one tool kind, in list order (duplicates kept);
  // empty when no record names the tool.
  std::vector<int> GetInteractorsID(int interacteeID) const;
  // For one tool kind: target kind -> the effect template of its first entry
  // whose path is not "none" (paths that load nothing map to null).
  std::map<int, engine::ParticleSystem*> GetInteractorVfxData(int id) const;
  // The particle effect of the template stored at `path`; null for an empty
  // path, nothing stored there, or a template without one.
  static engine::ParticleSystem* GetParticleEffect(const std::string& path);

  void FromJSON(const nlohmann::json& node, const std::string& source) override;

  // Reads a kind name ("Thermometer") as its number; the room runtime, which
  // owns the kind table, sets it at registration. Numbers are read without it.
  static inline std::function<bool(const std::string&, int&)> KindByName;

 private:
  const HoverData* FirstRecord(int interacteeID) const;
};

}  // namespace Game::Foundation