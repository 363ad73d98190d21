#pragma once
// Random picks and small conveniences over lists, sets and texts.
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/platform/Log.h"

namespace engine {
class BoxCollider2D;
}

namespace Library {

struct ListExtension {
  // list[random index in [startIndex, size)]. An empty range is logged and
  // gives a default value rather than reading past the end.
  template <class List>
  static typename List::value_type RandomIndexValue(const List& list, int startIndex = 0) {
    const int count = static_cast<int>(std::size(list));
    if (startIndex < 0) startIndex = 0;
    if (startIndex >= count) {
      engine::Log::Warning("RandomIndexValue: nothing to pick from index " + std::to_string(startIndex) + " of " +
                           std::to_string(count));
      return typename List::value_type{};
    }
    return *std::next(std::begin(list), engine::Random::Range(startIndex, count));
  }

  // Leaves the first four entries where they are (they are the hand-placed
  // favourites) and shuffles the rest; lists under six entries stay as they are.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    if (count < 6) return;
    for (int k = 4; k <= count - 2; ++k) std::swap(list[k], list[engine::Random::Range(k, count)]);
  }

  // The entry at `index` in the set's own order; none when it is shorter.
  template <class Set>
  static std::optional<typename Set::value_type> GetValue(const Set& set, int index) {
    if (index < 0 || index >= static_cast<int>(std::size(set))) return std::nullopt;
    return *std::next(std::begin(set), index);
  }

  // True for a missing text, "" or "none" (how the authored tables say "no value").
  static bool IsNullEmptyOrNone(const std::string& text) { return text.empty() || text == "none"; }
  static bool IsNullEmptyOrNone(const char* text) { return !text || IsNullEmptyOrNone(std::string(text)); }
  static bool IsNullEmptyOrNone(const std::optional<std::string>& text) { return !text || IsNullEmptyOrNone(*text); }

  // A uniform random point of the box's world bounds (both ends included).
  static engine::Vector2 GetRandomPoint(const engine::BoxCollider2D* box);
};

}  // namespace Library
