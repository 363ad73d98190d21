#pragma once
// One animated value over time: keys sorted by time, cubic Hermite between
// keys. A key without an "in"/"out" tangent follows the straight line to its
// neighbour, so plain keys interpolate linearly; a "step" key holds its value
// until the next key.
#include <string>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope per second arriving at this key
  float outTangent = 0;  // slope per second leaving it
  bool hasInTangent = false;
  bool hasOutTangent = false;
  bool step = false;
  std::string text;  // sprite keys carry an asset key instead of a number
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Keeps the keys sorted; a key at the same time as another replaces it.
  void AddKey(const Keyframe& k);
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

  // Before the first key: its value; after the last: the last value.
  float Evaluate(float t) const;
  // The key in force at t for held (discrete) values; -1 when empty.
  int KeyIndexAt(float t) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
