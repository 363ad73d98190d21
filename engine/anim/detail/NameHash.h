#pragma once
// 32-bit FNV-1a: stable across runs and platforms, so hashes can be kept in data.
#include <cstdint>
#include <string>

namespace engine::anim_detail {

inline int NameHash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

}  // namespace engine::anim_detail
