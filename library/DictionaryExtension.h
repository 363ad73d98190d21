#pragma once
// Map writes and reads that never throw on a missing key.
#include <utility>

namespace Library {

struct DictionaryExtension {
  template <class Map, class K, class V>
  static void AddSafe(Map& dict, K&& key, V&& value) {
    dict.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
  }

  template <class Map, class K>
  static typename Map::mapped_type GetSafe(const Map& dict, const K& key, typename Map::mapped_type defValue = {}) {
    auto it = dict.find(key);
    return it == dict.end() ? defValue : it->second;
  }
};

}  // namespace Library
