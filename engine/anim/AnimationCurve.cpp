/*
 * Keeps keyframes in time order and samples a value between them. Evaluate and KeyIndexAt both
 * search by halves, so they rely on the order that the constructor and AddKey maintain.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(const Keyframe& k) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), k.time,
                             [](const Keyframe& a, float t) { return a.time < t; });
  // A key at exactly the same time replaces the old one, whereas the constructor keeps duplicates
  // in their given order.
  if (it != keys_.end() && it->time == k.time) *it = k;
  else keys_.insert(it, k);
}

int AnimationCurve::KeyIndexAt(float t) const {
  if (keys_.empty()) return -1;
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& a) { return v < a.time; });
  // Times before the first key also give 0. With keys at 0, 1 and 2, t = 1 gives index 1 and t = 5
  // gives 2.
  if (it == keys_.begin()) return 0;
  return static_cast<int>(it - keys_.begin()) - 1;
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The two end checks above leave t strictly inside the range, so key i + 1 exists.
  const size_t i = static_cast<size_t>(KeyIndexAt(t));
  const Keyframe& a = keys_[i];
  const Keyframe& b = keys_[i + 1];
  if (a.step) return a.value;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (t - a.time) / span;
  if (!a.hasOutTangent && !b.hasInTangent) return a.value + (b.value - a.value) * s;
  const float slope = (b.value - a.value) / span;
  const float m0 = a.hasOutTangent ? a.outTangent : slope;
  const float m1 = b.hasInTangent ? b.inTangent : slope;
  const float s2 = s * s, s3 = s2 * s;
  // Cubic Hermite blend; tangents are per unit of time, hence the factor span. From 0 to 10 over 2
  // seconds with flat tangents, t = 0.5 gives s = 0.25 and 1.5625, where a straight line gives
  // 2.5.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * m0 + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * m1;
}

}  // namespace engine
