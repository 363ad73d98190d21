#pragma once
// Tween: something that changes over time, driven once per frame by the tween
// manager (see Tweens.h for creating them). Settings chain:
//
//   Tweens::To(get, set, 1.0f, 0.5f)->SetEase(Ease::OutBack)->SetDelay(0.2f)->OnComplete(done);
//
// A tween plays as soon as it is created. Its start value is read when it
// actually starts, after its delay, so a tween queued behind another one
// picks up where that one left off. Once complete it is killed (unless
// SetAutoKill(false)); a killed tween does nothing and can be dropped.
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;
using TweenCallback = std::function<void()>;

enum class LoopType {
  Restart,      // each loop starts over from the start value
  Yoyo,         // every other loop plays backwards
  Incremental,  // each loop continues from where the last one ended
};

namespace detail {
struct TweenAccess;
}

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- Settings; meant to be chained right after creation.
  TweenPtr SetEase(Ease ease);
  TweenPtr SetEase(Ease ease, float overshoot);                 // Back curves
  TweenPtr SetEase(Ease ease, float amplitude, float period);   // Elastic curves
  TweenPtr SetEase(EaseFunction curve);
  TweenPtr SetDelay(float seconds);
  // loops: -1 for infinite (not allowed inside a sequence: plays once there).
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  TweenPtr SetRelative(bool relative = true);
  // True: advance by unscaled time (keeps going while the game is paused).
  TweenPtr SetUpdate(bool ignoreTimeScale);
  TweenPtr SetAutoKill(bool autoKill);
  // For Tweens::Kill / IsTweening by target or id.
  TweenPtr SetTarget(const void* target);
  TweenPtr SetId(std::string id);
  // Kill silently (no callbacks) once `obj` is destroyed; inside a sequence the
  // tween just stops touching it. Shortcuts on engine objects do this.
  TweenPtr SetLink(const Object* obj);
  // Play from the end value back to the current one. The target jumps to the
  // end value at once. Does nothing on sequences.
  virtual TweenPtr From(bool relative = false);

  TweenPtr OnStart(TweenCallback cb);         // once, when it first starts (after the delay)
  TweenPtr OnUpdate(TweenCallback cb);        // every frame it changes
  TweenPtr OnStepComplete(TweenCallback cb);  // at the end of each loop
  TweenPtr OnComplete(TweenCallback cb);      // once, at the end of the last loop
  TweenPtr OnKill(TweenCallback cb);          // when killed (completion kills too)

  // --- Queries.
  bool IsActive() const { return active_; }  // false once killed
  bool IsPlaying() const { return active_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool HasStarted() const { return started_; }
  bool IsNested() const { return parent_ != nullptr; }
  // Seconds played, not counting the delay.
  float Elapsed(bool includeLoops = true) const;
  // Infinite when it loops forever and includeLoops is true.
  float Duration(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  int CompletedLoops() const { return completedLoops_; }
  LoopType loopType() const { return loopType_; }
  const void* target() const { return target_; }
  const std::string& id() const { return id_; }

  // --- Control. Tweens inside a sequence are controlled by the sequence:
  // these log a warning and do nothing on them.
  // complete: jump to the end first (OnComplete fires).
  void Kill(bool complete = false);
  // Jump to the end and fire OnComplete. withCallbacks: a sequence also fires
  // the callbacks it passes on the way. Not for infinite loops.
  void Complete(bool withCallbacks = false);
  void Pause();
  void Play();
  void TogglePause();
  // Back to the start values and play again.
  void Restart(bool includeDelay = true);
  // Jump to `time` seconds (loops included, delay skipped). Pauses unless andPlay.
  void Goto(float time, bool andPlay = false);

  // --- Awaiting in a routine: co_await tween->WaitForCompletion();
  // Resumes in the first frame after it completes or is killed.
  WaitAwaiter WaitForCompletion();
  WaitAwaiter WaitForKill();
  WaitAwaiter WaitForStart();

 protected:
  Tween();

  // How far a jump reports: Normal runs every callback on the way, Jump only
  // the tween's own update and completion, Silent none (rewinds).
  enum class Mode { Normal, Jump, Silent };

  // Read start values (first start only).
  virtual void OnStartup() {}
  // Show loop `loopIndex` at `loopPosition` seconds into it; atLoopEnd tells a
  // zero-length loop whether it has been played.
  virtual void Render(int loopIndex, double loopPosition, bool atLoopEnd, Mode mode) = 0;
  virtual void OnKilled() {}
  virtual void OnRewound() {}
  // Drop user functions once the manager lets go (breaks capture cycles).
  virtual void ReleaseResources();

  // 0..1 within a loop, reversed on the backward loops of a yoyo.
  float LoopProgress(int loopIndex, double loopPosition, bool atLoopEnd) const;
  float EaseAt(float progress) const;
  bool IsBackwardsLoop(int loopIndex) const { return loopType_ == LoopType::Yoyo && (loopIndex & 1); }
  bool LinkAlive() const;
  // The linked object is gone: a free tween dies, a nested one just skips.
  void LoseLink();
  int EffectiveLoops() const;
  double FullPosition() const;
  double FullDuration() const;

  // Engine side of the time line.
  void Advance(float dt, float unscaledDt);
  void Startup(bool callbacks);
  void GotoFull(double time, Mode mode);
  void Rewind(Mode mode);
  void KillInternal(bool callbacks);
  bool CheckFree(const char* what) const;

  // Settings.
  double duration_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  EaseFunction customEase_;
  float easeParam_ = Easing::kDefaultOvershoot;
  float easePeriod_ = 0;
  bool easeParamsSet_ = false;
  bool relative_ = false;
  bool ignoreTimeScale_ = false;
  bool autoKill_ = true;
  const void* target_ = nullptr;
  std::string id_;
  std::weak_ptr<bool> link_;
  bool linked_ = false;
  TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

  // State.
  bool active_ = true;
  bool playing_ = true;
  bool started_ = false;
  bool complete_ = false;
  double elapsedDelay_ = 0;
  double position_ = 0;  // within the current loop
  int completedLoops_ = 0;
  Sequence* parent_ = nullptr;

  friend class Sequence;
  friend struct detail::TweenAccess;
};

}  // namespace engine
