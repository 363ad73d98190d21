#pragma once
// The thought catalogue, authored as content JSON:
//   {"thoughtBubbleData": [{"thoughtType": "Hungry",
//                           "thoughtImage": "sprites/characters/thoughts/hungry.svg",
//                           "animationName": "none"}, ...]}
// The game's one instance is named by the game data ("thoughtBubbleData");
// without game data the shipped table is used.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/assets/TableAssetWithPreBuild.h"
#include "characters/ThoughtBubble.h"

namespace Game::inline Characters {

class ThoughtBubbleScriptable : public TableAssetWithPreBuild {
 public:
  static constexpr const char* DEFAULT_KEY = "tables/characters/ThoughtBubbleData.json";

  std::vector<ThoughtBubble> thoughtBubbleData;

  // The first entry for `thought`, or null.
  const ThoughtBubble* GetThoughtBubble(Thought thought) const;

  // Entries with an unknown thought name are logged and skipped; an entry
  // whose picture does not load is kept with no picture (logged).
  void FromJSON(const nlohmann::json& node, const std::string& source) override;

  // The catalogue in use (may be null when the table cannot be read).
  static std::shared_ptr<ThoughtBubbleScriptable> InUse();
};

}  // namespace Game::Characters