#pragma once
// Generic helpers: the direct-child entity walk the room saver uses, random
// picks and a repeatable shuffle.
#include <cstdint>
#include <iterator>
#include <random>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace Library {

// Lazy walk over a transform's direct children: each child's T when it has
// one that is active and enabled. Children are read as the walk goes, so a
// fresh begin() starts over from the first child.
template <class T>
class ImmediateEntities {
 public:
  explicit ImmediateEntities(const engine::Transform* parent) : parent_(parent) {}

  class iterator {
   public:
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    iterator(const engine::Transform* p, int i) : parent_(p), index_(i) { Settle(); }
    T* operator*() const { return current_; }
    iterator& operator++() {
      ++index_;
      Settle();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const iterator& o) const { return current_ == o.current_ && AtEnd() == o.AtEnd(); }

   private:
    bool AtEnd() const { return !parent_ || index_ >= parent_->childCount(); }
    void Settle() {
      current_ = nullptr;
      for (; !AtEnd(); ++index_) {
        T* c = parent_->GetChild(index_)->gameObject()->template GetComponent<T>();
        if (c && c->isActiveAndEnabled()) {
          current_ = c;
          return;
        }
      }
    }
    const engine::Transform* parent_ = nullptr;
    int index_ = 0;
    T* current_ = nullptr;
  };

  iterator begin() const { return iterator(parent_, 0); }
  iterator end() const { return iterator(); }

 private:
  const engine::Transform* parent_;
};

struct Utilities {
  template <class T>
  static ImmediateEntities<T> GetImmediateIEntities(const engine::Transform* transform) {
    return ImmediateEntities<T>(transform);
  }

  // An element at a random index; an empty list is logged and gives a default.
  template <class List>
  static auto GetRandomElement(const List& list) -> std::remove_cvref_t<decltype(*std::begin(list))> {
    const int count = static_cast<int>(std::size(list));
    if (count == 0) {
      engine::Log::Warning("GetRandomElement: the list is empty");
      return {};
    }
    return *std::next(std::begin(list), engine::Random::Range(0, count));
  }

  // In-place Fisher-Yates with its own seeded generator, so the same seed
  // always gives the same order (whatever the engine's random state is).
  template <class T>
  static std::span<T> ShuffleArray(std::span<T> array, uint32_t seed) {
    std::mt19937 rng(seed);
    const size_t n = array.size();
    for (size_t i = 0; i + 1 < n; ++i) {
      const uint64_t span = n - i;
      const size_t j = i + static_cast<size_t>((static_cast<uint64_t>(rng()) * span) >> 32);
      std::swap(array[i], array[j]);
    }
    return array;
  }
  template <class T>
  static std::vector<T>& ShuffleArray(std::vector<T>& array, uint32_t seed) {
    ShuffleArray(std::span<T>(array), seed);
    return array;
  }
};

}  // namespace Library
