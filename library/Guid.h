#pragma once
// Fresh random identifiers for files and records that must never collide
// with an earlier run's (the game's own random stream is seeded and repeats).
#include <string>

namespace Library {

struct Guid {
  // 32 lowercase hexadecimal digits in groups of 8-4-4-4-12 joined by "-"
  // (a random version-4 identifier).
  static std::string NewGuid();
};

}  // namespace Library
