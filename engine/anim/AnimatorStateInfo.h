#pragma once
// A snapshot of the state a layer is playing.
#include <string>

namespace engine {

struct AnimatorStateInfo {
  int shortNameHash = 0;     // Animator::StringToHash(state name); 0 when nothing plays
  float normalizedTime = 0;  // whole part counts loops; keeps growing past 1 in non-looping states
  float length = 0;          // seconds of one pass
  bool loop = false;
  float speed = 1;           // the state's speed, parameter included
  bool IsName(const std::string& name) const;
};

}  // namespace engine
