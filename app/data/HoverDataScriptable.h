#pragma once
// Which hover tools act on which targets, and the particle effect each tool
// shows on a target. Authored as
//   {"interactions": [{"target": 20, "tool": 57, "vfx": "<asset path>" | "none"}]}.
#include <map>
#include <string>
#include <vector>

#include "app/assets/TableAssetWithPreBuild.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

class HoverDataScriptable : public TableAssetWithPreBuild {
 public:
  struct Entry {
    int target = 0;
    int tool = 0;
    std::string vfx;  // asset path, or "none"
  };
  std::vector<Entry> interactions;

  // For one target kind: tool kind -> the effect template loaded from each
  // entry's path ("none" entries and paths that load nothing are skipped).
  std::map<int, engine::ParticleSystem*> GetInteractorVfxData(int target) const;

  void FromJSON(const nlohmann::json& node, const std::string& source) override;
};

}  // namespace Game
