#pragma once
// The back history: (scene name, scene configuration) pairs, newest on top.
// A configuration may be null (none was given).
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game::inline Foundation {

class SceneStack {
 public:
  using Entry = std::pair<std::string, nlohmann::json>;

  void Push(const std::string& sceneName, nlohmann::json config = nullptr);
  // The top pair, removed; an empty pair when the history is empty.
  Entry Pop();
  // The top pair; an empty pair when empty.
  Entry Peek() const;
  // The top pair in place (null when empty).
  Entry* Top() { return entries_.empty() ? nullptr : &entries_.back(); }
  int Count() const { return static_cast<int>(entries_.size()); }

  // Oldest first: [{"scene": name, "config": configuration}].
  nlohmann::json ToJson() const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace Game::Foundation