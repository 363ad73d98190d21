#pragma once
// Tweener<T>: a tween of one value reached through a getter and a setter.
// Made by Tweens::To for float, Vector2, Vector3, Color and Quaternion.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class T>
class Tweener final : public Tween {
  struct Key {};

 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Replaces the straight blend from start to end; `t` is already eased.
  using Interpolator = std::function<T(const T& from, const T& to, float t)>;

  Tweener(Key, Getter get, Setter set, T endValue, float duration);
  // Not registered with the manager: use Tweens::To.
  static std::shared_ptr<Tweener> Create(Getter get, Setter set, T endValue, float duration) {
    return std::make_shared<Tweener>(Key{}, std::move(get), std::move(set), endValue, duration);
  }

  TweenPtr From(bool relative = false) override;
  void SetInterpolator(Interpolator f) { interpolator_ = std::move(f); }

  // Valid once started (or after From).
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void OnStartup() override;
  void Render(int loopIndex, double loopPosition, bool atLoopEnd, Mode mode) override;
  void ReleaseResources() override;

 private:
  void Capture(bool from, bool relative);
  Getter get_;
  Setter set_;
  Interpolator interpolator_;
  T endArg_{};
  T start_{}, end_{}, change_{};
  bool captured_ = false;
};

template <class T>
using TweenerPtr = std::shared_ptr<Tweener<T>>;

extern template class Tweener<float>;
extern template class Tweener<Vector2>;
extern template class Tweener<Vector3>;
extern template class Tweener<Color>;
extern template class Tweener<Quaternion>;

}  // namespace engine
