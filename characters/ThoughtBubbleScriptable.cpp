/*
 * Reads the thought catalogue from JSON and looks entries up in it. FromJSON rebuilds the list and
 * drops entries that name no real thought, and InUse picks the table by game data, falling back to
 * DEFAULT_KEY when there is no game manager, no game data or an empty name there.
 */
#include "characters/ThoughtBubbleScriptable.h"

#include "foundation/GameManager.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"

namespace Game::inline Characters {

// The pointer leads into thoughtBubbleData, so it holds only until the list is refilled or the
// table goes.
const ThoughtBubble* ThoughtBubbleScriptable::GetThoughtBubble(Thought thought) const {
  for (const ThoughtBubble& b : thoughtBubbleData)
    if (b.thoughtType == thought) return &b;
  return nullptr;
}

void ThoughtBubbleScriptable::FromJSON(const nlohmann::json& node, const std::string& source) {
  // Cleared before the checks, so a malformed table leaves an empty catalogue and not the previous
  // entries.
  thoughtBubbleData.clear();
  const auto list = node.is_object() ? node.find("thoughtBubbleData") : node.end();
  if (!node.is_object() || list == node.end() || !list->is_array()) {
    engine::Log::Warning("Thought table " + source + " has no \"thoughtBubbleData\" list; nobody thinks");
    return;
  }
  for (const nlohmann::json& e : *list) {
    const auto text = [&e](const char* key) {
      auto it = e.is_object() ? e.find(key) : e.end();
      return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    ThoughtBubble b;
    const std::string type = text("thoughtType");
    // AllNormal parses as a name but means that no thought is present, so it cannot be an entry.
    if (!TryParse(type, b.thoughtType) || b.thoughtType == Thought::AllNormal) {
      engine::Log::Warning("Thought table " + source + ": unknown thought \"" + type + "\" skipped");
      continue;
    }
    const std::string image = text("thoughtImage");
    if (!image.empty()) b.thoughtImage = engine::Assets::Load<engine::Sprite>(image);
    if (!b.thoughtImage) engine::Log::Warning("Thought table " + source + ": " + type + " has no picture");
    b.animationName = text("animationName");
    thoughtBubbleData.push_back(std::move(b));
  }
}

std::shared_ptr<ThoughtBubbleScriptable> ThoughtBubbleScriptable::InUse() {
  std::string key = DEFAULT_KEY;
  if (GameManager* gm = GameManager::Find())
    if (GameSceneDataScriptable* data = gm->GameSceneData(); data && !data->thoughtBubbleData.empty())
      key = data->thoughtBubbleData;
  return engine::Assets::Load<ThoughtBubbleScriptable>(key);
}

}  // namespace Game::Characters
