#pragma once
// Tween shortcuts for engine objects. Each sets the tween's target to the
// object it animates, so Tweens::Kill(obj) and Tweens::IsTweening(obj) find
// it, and tweens on engine objects die quietly when the object is destroyed.
//
//   DOMove(t, {3, 1, 0}, 0.5f)->SetEase(Ease::OutBack);
//   DOFade(sprite, 0.0f, 0.3f)->OnComplete([=] { Destroy(sprite->gameObject()); });
//
// Bad input (a null object) logs and returns an inert tween, safe to chain.
#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Transform;

enum class RotateMode {
  Fast,           // shortest way to the end rotation
  FastBeyond360,  // through the Euler angles as given, so 360 spins once
};

// World position.
TweenPtr DOMove(Transform* t, Vector3 end, float duration);
TweenPtr DOMoveX(Transform* t, float x, float duration);
TweenPtr DOMoveY(Transform* t, float y, float duration);
TweenPtr DOLocalMove(Transform* t, Vector3 end, float duration);
TweenPtr DOLocalMoveX(Transform* t, float x, float duration);
TweenPtr DOLocalMoveY(Transform* t, float y, float duration);
// Local scale.
TweenPtr DOScale(Transform* t, Vector3 end, float duration);
TweenPtr DOScale(Transform* t, float end, float duration);
// Euler angles in degrees.
TweenPtr DORotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr DOLocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Hops along the way to `end` (world position), `jumpPower` high.
TweenPtr DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);

// Punches swing towards `punch` and back, dying out; they end exactly where
// they started. vibrato: swings per second (roughly); elasticity 0..1: how far
// each swing goes past the start the other way. Linear ease.
TweenPtr DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenPtr DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenPtr DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Shakes jump between random offsets (vibrato per second, each turning up to
// `randomness` degrees from straight back) and end exactly at the start. A
// float strength shakes x and y (the screen plane); rotation shakes turn about z.
TweenPtr DOShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);
TweenPtr DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                         bool fadeOut = true);
TweenPtr DOShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
TweenPtr DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true);
TweenPtr DOShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);

// Plain values. The float* overload targets the pointer; it must outlive the tween.
TweenPtr DOFloat(float* value, float end, float duration);
TweenPtr DOFloat(std::function<float()> get, std::function<void(float)> set, float end, float duration);
TweenPtr DOVolume(std::function<float()> get, std::function<void(float)> set, float end, float duration);

// --- Anything with a colour, an alpha or a volume (sprites, UI images and
// texts, canvas groups, audio sources).
template <class T>
concept HasColor = requires(T& o, Color c) {
  { o.color() } -> std::convertible_to<Color>;
  o.SetColor(c);
};
template <class T>
concept HasAlpha = requires(T& o, float a) {
  { o.alpha() } -> std::convertible_to<float>;
  o.SetAlpha(a);
};
template <class T>
concept HasVolume = requires(T& o, float v) {
  { o.volume() } -> std::convertible_to<float>;
  o.SetVolume(v);
};

namespace detail {
template <class T>
TweenPtr BindTweenTarget(const TweenPtr& tween, T* obj) {
  tween->SetTarget(obj);
  if constexpr (std::is_base_of_v<Object, T>) tween->SetLink(obj);
  return tween;
}
}  // namespace detail

template <HasColor T>
TweenPtr DOColor(T* obj, Color end, float duration) {
  if (!obj) return Tweens::Invalid("DOColor: null target");
  return detail::BindTweenTarget(
      Tweens::To([obj] { return Color(obj->color()); }, [obj](Color c) { obj->SetColor(c); }, end, duration), obj);
}

// Tweens the colour's alpha when there is a colour, else alpha().
template <class T>
  requires HasColor<T> || HasAlpha<T>
TweenPtr DOFade(T* obj, float alpha, float duration) {
  if (!obj) return Tweens::Invalid("DOFade: null target");
  if constexpr (HasColor<T>) {
    return detail::BindTweenTarget(Tweens::To([obj] { return Color(obj->color()).a; },
                                              [obj](float a) {
                                                Color c = obj->color();
                                                c.a = a;
                                                obj->SetColor(c);
                                              },
                                              alpha, duration),
                                   obj);
  } else {
    return detail::BindTweenTarget(
        Tweens::To([obj] { return static_cast<float>(obj->alpha()); }, [obj](float a) { obj->SetAlpha(a); }, alpha,
                   duration),
        obj);
  }
}

template <HasVolume T>
TweenPtr DOVolume(T* obj, float end, float duration) {
  if (!obj) return Tweens::Invalid("DOVolume: null target");
  return detail::BindTweenTarget(
      Tweens::To([obj] { return static_cast<float>(obj->volume()); }, [obj](float v) { obj->SetVolume(v); }, end,
                 duration),
      obj);
}

}  // namespace engine
