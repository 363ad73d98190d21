/*
 * Keeps the back history in a vector whose end is the top, so Push and Pop touch only the last
 * element and ToJson comes out oldest first.
 */
#include "foundation/SceneStack.h"

namespace Game::inline Foundation {

void SceneStack::Push(const std::string& sceneName, nlohmann::json config) {
  entries_.emplace_back(sceneName, std::move(config));
}

SceneStack::Entry SceneStack::Pop() {
  if (entries_.empty()) return {};
  // Moved out first, because pop_back destroys the element.
  Entry e = std::move(entries_.back());
  entries_.pop_back();
  return e;
}

SceneStack::Entry SceneStack::Peek() const { return entries_.empty() ? Entry{} : entries_.back(); }

nlohmann::json SceneStack::ToJson() const {
  auto out = nlohmann::json::array();
  for (const auto& [name, config] : entries_) out.push_back({{"scene", name}, {"config", config}});
  return out;
}

}  // namespace Game::Foundation
