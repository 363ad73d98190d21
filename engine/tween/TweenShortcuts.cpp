/*
 * Builds ready-made tweens that move, rotate, scale, punch or shake a Transform, or change a plain
 * float. Simple ones pair a getter and a setter and go through Tweens::To. Jumps, punches and
 * shakes create a Tweener, give it an interpolator that shapes the path, and only then pass it to
 * Tweens::Play. The transform ones end in Bind, whose link matters because the getters and setters
 * hold a raw pointer. A null pointer gives the result of Tweens::Invalid with a message naming the
 * function, so callers can still chain settings.
 */
#include "engine/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Makes the transform both the key for finding the tween and the object whose end stops it.
// Returns the same tween for chaining.
TweenPtr Bind(const TweenPtr& tween, Transform* t) {
  tween->SetTarget(t);
  tween->SetLink(t);
  return tween;
}

TweenPtr NullTransform(const char* fn) { return Tweens::Invalid(std::string(fn) + ": null transform"); }

// --- Position.

TweenPtr MoveAxis(Transform* t, float value, float duration, bool local, int axis) {
  // Axis 0 is x; any other value means y.
  auto get = [t, local, axis] {
    const Vector3 p = local ? t->localPosition() : t->position();
    return axis == 0 ? p.x : p.y;
  };
  auto set = [t, local, axis](float v) {
    // The whole position is read again on each write and one component replaced, so an x tween and
    // a y tween can run on the same transform together.
    Vector3 p = local ? t->localPosition() : t->position();
    (axis == 0 ? p.x : p.y) = v;
    if (local) t->SetLocalPosition(p);
    else t->SetPosition(p);
  };
  return Bind(Tweens::To(get, set, value, duration), t);
}

// --- Rotation.

TweenPtr Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode, bool local) {
  // Euler angles are blended as plain numbers here, so going from 0 to 720 about z makes two full
  // turns.
  if (mode == RotateMode::FastBeyond360) {
    auto get = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
    auto set = [t, local](Vector3 e) {
      if (local) t->SetLocalEulerAngles(e);
      else t->SetEulerAngles(e);
    };
    return Bind(Tweens::To(get, set, euler, duration), t);
  }
  // A quaternion holds only the orientation, so whole turns drop out: 370 degrees ends the same as
  // 10.
  auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
  auto set = [t, local](Quaternion q) {
    if (local) t->SetLocalRotation(q);
    else t->SetRotation(q);
  };
  return Bind(Tweens::To(get, set, Quaternion::Euler(euler), duration), t);
}

// --- Punch and shake offsets (0 at both ends, exactly).

Vector3 PunchOffset(Vector3 punch, float t, float cycles, float elasticity) {
  // Returning zero outright at the ends avoids the rounding left by sin, so the target comes back
  // exactly to its start.
  if (t <= 0.0f || t >= 1.0f) return {};
  // A sine wave fading out in a straight line, with the swings to the opposite side scaled by
  // elasticity. With cycles 2 and elasticity 0.5, t = 0.375 gives sin = -1, halved to -0.5, times
  // 0.625: -0.3125 of the punch. Elasticity 0 removes the backward swings.
  float s = std::sin(t * cycles * 2.0f * Mathf::PI);
  if (s < 0.0f) s *= elasticity;
  return punch * (s * (1.0f - t));
}

struct ShakePath {
  std::vector<Vector3> points;  // first and last are zero
  Vector3 At(float t) const {
    // Points are evenly spaced in time. With 5 points there are 4 segments, so t = 0.6 gives x =
    // 2.4: 0.4 of the way from point 2 to point 3.
    const int segments = static_cast<int>(points.size()) - 1;
    if (segments < 1 || t <= 0.0f) return {};
    if (t >= 1.0f) return points.back();
    const float x = t * segments;
    // For t just below 1 the product can round up to segments; the min keeps points[i + 1] inside
    // the list.
    const int i = std::min(segments - 1, static_cast<int>(x));
    return Vector3::LerpUnclamped(points[i], points[i + 1], x - i);
  }
};

std::shared_ptr<ShakePath> MakeShake(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
  // Vibrato is segments per second: 10 for 0.5 s gives 5. At least 2 are needed so that one point
  // lies between the zero ends and the decay below does not divide by zero.
  const int segments = std::max(2, static_cast<int>(std::max(0, vibrato) * duration));
  auto path = std::make_shared<ShakePath>();
  path->points.reserve(segments + 1);
  path->points.push_back({});
  float angle = Random::Range(0.0f, 360.0f);
  for (int k = 1; k < segments; ++k) {
    // Each point lies roughly opposite the one before. Randomness 0 swings back and forth along
    // one line; 180 allows any direction.
    if (k > 1) angle += 180.0f + Random::Range(-randomness, randomness);
    // With 5 segments the four inner points are scaled by 1, 0.75, 0.5 and 0.25, and the closing
    // zero point finishes the fade.
    const float decay = fadeOut ? 1.0f - static_cast<float>(k - 1) / static_cast<float>(segments - 1) : 1.0f;
    const float rad = angle * Mathf::Deg2Rad;
    path->points.push_back(
        Vector3(std::cos(rad) * strength.x, std::sin(rad) * strength.y, Random::Range(-1.0f, 1.0f) * strength.z) *
        decay);
  }
  // The closing zero brings the target back to where it started.
  path->points.push_back({});
  return path;
}

enum class Channel { LocalPosition, LocalScale };

// Plays an offset around the start value. The offset function must give zero at 0 and 1 for the
// target to end where it began.
TweenPtr OffsetTween(Transform* t, Channel ch, float duration, std::function<Vector3(float)> offset) {
  auto get = [t, ch] { return ch == Channel::LocalPosition ? t->localPosition() : t->localScale(); };
  auto set = [t, ch](Vector3 v) {
    if (ch == Channel::LocalPosition) t->SetLocalPosition(v);
    else t->SetLocalScale(v);
  };
  // The end value is a placeholder: the interpolator ignores it and works from the start value
  // alone.
  auto tween = Tweener<Vector3>::Create(get, set, Vector3{}, duration);
  tween->SetInterpolator([offset = std::move(offset)](const Vector3& from, const Vector3&, float x) {
    return from + offset(x);
  });
  // The offset function already shapes the motion over time, so any other ease would bend its
  // rhythm. Callers can still set one afterwards.
  tween->SetEase(Ease::Linear);
  Tweens::Play(tween);
  return Bind(tween, t);
}

// The rotation counterpart of OffsetTween; the offset is in Euler degrees and is turned into a
// quaternion on each evaluation.
TweenPtr RotationOffsetTween(Transform* t, float duration, std::function<Vector3(float)> offset) {
  auto tween = Tweener<Quaternion>::Create([t] { return t->localRotation(); },
                                           [t](Quaternion q) { t->SetLocalRotation(q); }, Quaternion::identity(),
                                           duration);
  tween->SetInterpolator([offset = std::move(offset)](const Quaternion& from, const Quaternion&, float x) {
    const Vector3 e = offset(x);
    // A zero offset returns the start rotation itself, so no rounding from the multiplication
    // remains at the end.
    return e == Vector3{} ? from : from * Quaternion::Euler(e);
  });
  tween->SetEase(Ease::Linear);
  Tweens::Play(tween);
  return Bind(tween, t);
}

// Vibrato counts half swings per second, hence the 0.5: 10 for 1 s gives 5 full cycles. A short or
// zero duration still gets one cycle.
float PunchCycles(int vibrato, float duration) { return std::max(1.0f, std::max(0, vibrato) * duration * 0.5f); }

}  // namespace

TweenPtr DOMove(Transform* t, Vector3 end, float duration) {
  if (!t) return NullTransform("DOMove");
  return Bind(Tweens::To([t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, end, duration), t);
}

TweenPtr DOMoveX(Transform* t, float x, float duration) {
  // Checked here and not in MoveAxis, so the message names the function that was called.
  if (!t) return NullTransform("DOMoveX");
  return MoveAxis(t, x, duration, false, 0);
}

TweenPtr DOMoveY(Transform* t, float y, float duration) {
  if (!t) return NullTransform("DOMoveY");
  return MoveAxis(t, y, duration, false, 1);
}

TweenPtr DOLocalMove(Transform* t, Vector3 end, float duration) {
  if (!t) return NullTransform("DOLocalMove");
  return Bind(
      Tweens::To([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, end, duration), t);
}

TweenPtr DOLocalMoveX(Transform* t, float x, float duration) {
  if (!t) return NullTransform("DOLocalMoveX");
  return MoveAxis(t, x, duration, true, 0);
}

TweenPtr DOLocalMoveY(Transform* t, float y, float duration) {
  if (!t) return NullTransform("DOLocalMoveY");
  return MoveAxis(t, y, duration, true, 1);
}

TweenPtr DOScale(Transform* t, Vector3 end, float duration) {
  if (!t) return NullTransform("DOScale");
  return Bind(Tweens::To([t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, end, duration), t);
}

// Scales all three axes alike; the vector overload does the null check.
TweenPtr DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3(end, end, end), duration); }

TweenPtr DORotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
  if (!t) return NullTransform("DORotate");
  return Rotate(t, euler, duration, mode, false);
}

TweenPtr DOLocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
  if (!t) return NullTransform("DOLocalRotate");
  return Rotate(t, euler, duration, mode, true);
}

TweenPtr DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration) {
  if (!t) return NullTransform("DOJump");
  // With no jumps the hop below would stay 0 and the arc would vanish, so at least one is made.
  if (numJumps < 1) {
    Log::Warning("DOJump: " + std::to_string(numJumps) + " jumps; using 1");
    numJumps = 1;
  }
  auto tween = Tweener<Vector3>::Create([t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, end,
                                        duration);
  const float jumps = static_cast<float>(numJumps);
  tween->SetInterpolator([jumpPower, jumps](const Vector3& from, const Vector3& to, float x) {
    // At x = 1 the target is returned as given, because from + (to - from) can miss it by
    // rounding.
    Vector3 p = x == 1.0f ? to : from + (to - from) * x;
    const float hop = x * jumps - std::floor(x * jumps);  // 0..1 within the current jump
    // The parabola 4h(1 - h) is 1 at mid-jump, so jumpPower is the height above the straight line.
    // With 2 jumps, x = 0.25 is the first peak, and x = 0.5 and x = 1 touch the line.
    p.y += jumpPower * 4.0f * hop * (1.0f - hop);
    return p;
  });
  // No ease is set, so the default one applies to the travel and the hops alike.
  Tweens::Play(tween);
  return Bind(tween, t);
}

TweenPtr DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!t) return NullTransform("DOPunchPosition");
  // Elasticity is limited to 0..1, so a backward swing is never amplified beyond the plain sine.
  const float cycles = PunchCycles(vibrato, duration), el = Mathf::Clamp01(elasticity);
  return OffsetTween(t, Channel::LocalPosition, duration,
                     [=](float x) { return PunchOffset(punch, x, cycles, el); });
}

TweenPtr DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!t) return NullTransform("DOPunchScale");
  const float cycles = PunchCycles(vibrato, duration), el = Mathf::Clamp01(elasticity);
  return OffsetTween(t, Channel::LocalScale, duration, [=](float x) { return PunchOffset(punch, x, cycles, el); });
}

TweenPtr DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!t) return NullTransform("DOPunchRotation");
  const float cycles = PunchCycles(vibrato, duration), el = Mathf::Clamp01(elasticity);
  return RotationOffsetTween(t, duration, [=](float x) { return PunchOffset(punch, x, cycles, el); });
}

TweenPtr DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  // A single strength shakes x and y only; pass a vector to move z as well.
  return DOShakePosition(t, duration, Vector3(strength, strength, 0.0f), vibrato, randomness, fadeOut);
}

TweenPtr DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
  if (!t) return NullTransform("DOShakePosition");
  // The random path is drawn once, when the tween is created, so every loop or restart repeats the
  // same shake. The lambda shares it by pointer, so copying the function does not copy the points.
  auto path = MakeShake(strength, duration, vibrato, randomness, fadeOut);
  return OffsetTween(t, Channel::LocalPosition, duration, [path](float x) { return path->At(x); });
}

TweenPtr DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  // As with position, z is left alone.
  return DOShakeScale(t, duration, Vector3(strength, strength, 0.0f), vibrato, randomness, fadeOut);
}

TweenPtr DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  if (!t) return NullTransform("DOShakeScale");
  auto path = MakeShake(strength, duration, vibrato, randomness, fadeOut);
  return OffsetTween(t, Channel::LocalScale, duration, [path](float x) { return path->At(x); });
}

TweenPtr DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  if (!t) return NullTransform("DOShakeRotation");
  // Turning about z: the x offsets of a one-axis shake become the angle.
  auto path = MakeShake(Vector3(strength, 0.0f, 0.0f), duration, vibrato, randomness, fadeOut);
  // Each offset is strength times the cosine of a random direction, so the angle stays within plus
  // or minus strength degrees.
  return RotationOffsetTween(t, duration, [path](float x) { return Vector3(0.0f, 0.0f, path->At(x).x); });
}

TweenPtr DOFloat(float* value, float end, float duration) {
  if (!value) return Tweens::Invalid("DOFloat: null pointer");
  // Nothing ties the tween to the life of the float, so the pointer must stay valid until the
  // tween is finished or killed.
  auto tween = Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, end, duration);
  // The address serves as the key, so the tween can be found by passing the same pointer.
  tween->SetTarget(value);
  return tween;
}

TweenPtr DOFloat(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  // No target or link is set, since there is no object to take them from. The caller adds
  // SetTarget or SetLink if the tween must be found or must end with an object.
  return Tweens::To(std::move(get), std::move(set), end, duration);
}

TweenPtr DOVolume(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  // Takes the same route as DOFloat with functions: end goes through as given, and target and link
  // are again up to the caller.
  return Tweens::To(std::move(get), std::move(set), end, duration);
}

}  // namespace engine
