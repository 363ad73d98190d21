/*
 * Holds the value side of a tween: it reads a start through the getter, blends towards the end and
 * writes the result through the setter. The endpoints are fixed once, either by From or at
 * startup, and every render then works from those stored values instead of reading the getter
 * again. ValueMath supplies the arithmetic, so one template serves both additive values and
 * rotations.
 */
#include "engine/tween/Tweener.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {
// Blending rules per value type: additive values add and subtract; rotations
// compose, and blend by normalised lerp along the shorter arc.
template <class T>
struct ValueMath {
  // Exact at both ends, and free to overshoot (Back, Elastic).
  static T Lerp(const T& a, const T& b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
  static T Offset(const T& base, const T& by) { return base + by; }
  static T Change(const T& from, const T& to) { return to - from; }
  static T Repeat(const T& base, const T& change, int times) { return base + change * static_cast<float>(times); }
};

template <>
struct ValueMath<Quaternion> {
  // Normalising matters because a blend of unit quaternions is shorter than one: halfway from no
  // turn to a half turn about x gives (0.5, 0, 0, 0.5), length about 0.71. The early returns hand
  // back the exact endpoints.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    // q and -q are the same rotation, so a negative dot product means b's negation lies nearer;
    // flipping its weight takes the shorter arc.
    const float sign = Quaternion::Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float u = 1.0f - t, v = t * sign;
    return Quaternion(a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v, a.w * u + b.w * v).normalized();
  }
  static Quaternion Offset(const Quaternion& base, const Quaternion& by) { return (base * by).normalized(); }
  // Matches the right-hand multiplication in Offset and Repeat: from * Change(from, to) gives back
  // to.
  static Quaternion Change(const Quaternion& from, const Quaternion& to) { return Quaternion::Inverse(from) * to; }
  static Quaternion Repeat(const Quaternion& base, const Quaternion& change, int times) {
    Quaternion q = base;
    for (int i = 0; i < times; ++i) q = q * change;
    return q.normalized();
  }
};
}  // namespace

template <class T>
Tweener<T>::Tweener(Key, Getter get, Setter set, T endValue, float duration)
    : get_(std::move(get)), set_(std::move(set)), endArg_(endValue) {
  // Written as a negated comparison so that NaN, which fails every comparison, is caught along
  // with negative durations.
  if (!(duration >= 0.0f)) {
    Log::Warning("Tween with a negative or invalid duration; using 0");
    duration = 0.0f;
  }
  duration_ = duration;
  if (!get_ || !set_) {
    Log::Error("Tween created without a getter or setter; it will do nothing");
    KillInternal(false);
  }
}

// With a current value of 2 and an argument of 5, the tween runs 2 to 5, or 2 to 7 when relative;
// with `from` set it runs 5 to 2, or 7 to 2 when relative.
template <class T>
void Tweener<T>::Capture(bool from, bool relative) {
  const T current = get_();
  const T other = relative ? ValueMath<T>::Offset(current, endArg_) : endArg_;
  start_ = from ? other : current;
  end_ = from ? current : other;
  change_ = ValueMath<T>::Change(start_, end_);
  captured_ = true;
}

template <class T>
TweenPtr Tweener<T>::From(bool relative) {
  if (!active_ || !get_ || !set_) return shared_from_this();
  if (started_ || captured_) {
    Log::Warning("From() on a tween that has already started has no effect");
    return shared_from_this();
  }
  if (!LinkAlive()) return shared_from_this();
  Capture(true, relative);
  // Applied at once, so the value does not stay at its old setting until the first render.
  set_(start_);
  return shared_from_this();
}

template <class T>
void Tweener<T>::OnStartup() {
  // Endpoints already taken by From are kept; capturing again would read the start value From has
  // just written.
  if (captured_ || !get_ || !LinkAlive()) return;
  Capture(false, relative_);
}

template <class T>
void Tweener<T>::Render(int loopIndex, double loopPosition, bool atLoopEnd, Mode) {
  // Checked before the setter runs, since the setter may reach into the linked object.
  if (!LinkAlive()) {
    LoseLink();
    return;
  }
  if (!set_ || !captured_) return;
  const float eased = EaseAt(LoopProgress(loopIndex, loopPosition, atLoopEnd));
  if (loopType_ == LoopType::Incremental && loopIndex > 0) {
    // Each loop carries on where the last ended: for 0 to 10 the change is 10, so loop index 2
    // runs from 20 to 30.
    const T from = ValueMath<T>::Repeat(start_, change_, loopIndex);
    const T to = ValueMath<T>::Repeat(end_, change_, loopIndex);
    set_(interpolator_ ? interpolator_(from, to, eased) : ValueMath<T>::Lerp(from, to, eased));
    return;
  }
  set_(interpolator_ ? interpolator_(start_, end_, eased) : ValueMath<T>::Lerp(start_, end_, eased));
}

template <class T>
void Tweener<T>::ReleaseResources() {
  Tween::ReleaseResources();
  get_ = nullptr;
  set_ = nullptr;
  interpolator_ = nullptr;
}

template class Tweener<float>;
template class Tweener<Vector2>;
template class Tweener<Vector3>;
template class Tweener<Color>;
template class Tweener<Quaternion>;

}  // namespace engine
