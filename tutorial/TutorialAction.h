#pragma once
// One step of the tutorial. A step points the hand at one control or object,
// shows the highlight mask around it and dims the rest, lets only that
// control be used, and sets IsPerformed once the child has done what it
// asks; the tutorial system then moves on. Callbacks that arrive after the
// step was replaced do nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Signal.h"

namespace engine {
class Animator;
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Core {
class InteractiveSystem;
}

namespace Game::inline Tutorial {

class TutorialCreatorPalette;
class TutorialSystem;

class TutorialAction : public std::enable_shared_from_this<TutorialAction> {
 public:
  // Animation constants shared by every step (seconds).
  static constexpr float kMaskSeconds = 0.4f;
  static constexpr float kDimSeconds = 0.5f;
  static constexpr float kHandMoveSeconds = 1.5f;

  // Copies the hand, the build palette, the mask and the dimming sprite the
  // tutorial system holds at this moment.
  explicit TutorialAction(std::string eventName);
  virtual ~TutorialAction();

  virtual void InitEvent() = 0;
  virtual void UpdateEvent() = 0;
  virtual void ExitEvent() = 0;

  void ResetHighLightMask();
  void ResetAlphaSprite();

  // The hand's animator states.
  static int Hold();
  static int Tap();

  std::string eventName;
  bool IsPerformed = false;
  engine::Ref<engine::Transform> handTransform, highLightMaskTransform;
  engine::Ref<engine::SpriteRenderer> alphaRenderer;
  engine::Ref<engine::Animator> handAnimator;
  engine::Ref<TutorialCreatorPalette> palette;

 protected:
  TutorialSystem* System() const;
  Core::InteractiveSystem* Room() const;
  engine::Camera* SceneCamera() const;
  // A world point in the scene camera's local space, and back.
  engine::Vector3 CameraSpace(engine::Vector3 world) const;
  // Something is held in the room (the child's finger is on an object).
  bool Holding() const;
  void ShowHand(bool show);
  bool HandShown() const;
  void PlayHand(int stateHash);
  // The dimming colour while a step is shown, and none.
  void Dim();
  // The highlight scale-in (0 to 1, out-back) and the dimming fade-in;
  // null without a mask or dimming sprite.
  engine::TweenPtr MaskIn(engine::Transform* mask) const;
  engine::TweenPtr DimIn() const;
  // The hand moving from `from` to `to` in camera space, looping without
  // end, each cycle after `delay` and restarting from `from`; "hold" plays
  // at the start and again at each cycle's end when `hold` is set.
  engine::TweenPtr HandLoop(engine::Vector3 from, engine::Vector3 to, float delay, bool hold);
  // The looping-hand drag steps' frame: while the child holds something the
  // hand and the dimming go; once the finger lets go they come back and
  // `loop` starts again, after "hold" when `hold` is set.
  void FollowTheFinger(const engine::TweenPtr& loop, bool hold);
  // The tap steps' opening: hand and mask onto `anchor`, the mask grows
  // (after the dimming fades in when `dimFirst`), then the hand shows and
  // `onShown` enables the control.
  void PointAt(engine::Transform* anchor, bool resetRotation, bool dimFirst, std::function<void()> onShown);
  // The tap steps' exit: no mask, no hand.
  void HideGuides();
  // Wraps a callback so it runs only while this step is the running one.
  std::function<void()> Guard(std::function<void()> f);
  // Remembers how to take back a subscription; run at exit and at the end.
  void OnExitRemove(std::function<void()> remove);
  void RemoveSubscriptions();
  // Listens to `signal` (a member of `owner`) while this step runs.
  template <class... A, class F>
  void Listen(engine::Signal<A...>& signal, engine::Object* owner, F fn) {
    std::weak_ptr<TutorialAction> self = weak_from_this();
    const int id = signal.AddListener([self, fn](A... args) {
      if (auto s = self.lock(); s && s->IsCurrent()) fn(args...);
    });
    engine::Ref<engine::Object> alive(owner);
    OnExitRemove([&signal, id, alive] {
      if (alive.get()) signal.RemoveListener(id);
    });
  }
  // Tweens the step started, killed at exit.
  void Keep(engine::TweenPtr t);
  void KillTweens();
  bool IsCurrent() const;

 private:
  std::vector<std::function<void()>> removers_;
  std::vector<engine::TweenPtr> tweens_;
};

}  // namespace Game::Tutorial