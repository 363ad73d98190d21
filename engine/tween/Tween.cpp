/*
 * Runs the time line that tweens share: settings, delay, loops, completion and killing, while
 * subclasses show the value in Render. Advance spends a frame step on the delay first, then on
 * playback; it calls Startup on the first start and hands the new total time to GotoFull, which
 * splits it into loop and position, renders and fires callbacks. Goto and Complete reach GotoFull
 * by a jump, and Restart goes through Rewind. Callbacks may kill the tween midway, so active_ is
 * tested again before work goes on. A tween with parent_ set refuses outside control and leaves
 * its time to the sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
// Frame steps are floats that rarely add up to a duration exactly; anything
// this close to a loop end counts as reaching it.
constexpr double kTimeEpsilon = 1e-5;
// A huge step on a tiny looping tween should not stall the frame.
constexpr int kMaxLoopSteps = 1000;
}  // namespace

// The default ease is read once here, so changing it later affects new tweens only.
Tween::Tween() : ease_(Tweens::DefaultEase()) {}
Tween::~Tween() = default;

// --- Settings.

TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease;
  // EaseAt prefers a custom curve and stored parameters, so a plain ease has to clear both to take
  // effect.
  customEase_ = nullptr;
  easeParamsSet_ = false;
  return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease, float overshoot) {
  // The plain overload resets easeParamsSet_, so it must run before the parameters are stored.
  SetEase(ease);
  easeParam_ = overshoot;
  easePeriod_ = 0;
  easeParamsSet_ = true;
  return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease, float amplitude, float period) {
  SetEase(ease);
  easeParam_ = amplitude;
  easePeriod_ = period;
  easeParamsSet_ = true;
  return shared_from_this();
}

TweenPtr Tween::SetEase(EaseFunction curve) {
  // An empty function would wipe a curve set earlier, so it is refused and the current one stays.
  if (!curve) {
    Log::Warning("SetEase: empty custom curve; keeping " + std::string(EaseName(ease_)));
    return shared_from_this();
  }
  customEase_ = std::move(curve);
  return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
  // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
  if (!(seconds >= 0.0f)) {
    Log::Warning("SetDelay: negative or invalid delay; using 0");
    seconds = 0;
  }
  if (started_) Log::Warning("SetDelay on a tween that has already started has no effect");
  else delay_ = seconds;
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // 0 becomes 1 and -5 becomes -1, so loops_ is either -1 or at least 1.
  if (loops == 0 || loops < -1) {
    Log::Warning("SetLoops: " + std::to_string(loops) + " loops; using " + (loops == 0 ? "1" : "-1 (infinite)"));
    loops = loops == 0 ? 1 : -1;
  }
  if (started_) {
    Log::Warning("SetLoops on a tween that has already started has no effect");
    return shared_from_this();
  }
  loops_ = loops;
  loopType_ = type;
  return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
  relative_ = relative;
  return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
  ignoreTimeScale_ = ignoreTimeScale;
  return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return shared_from_this();
}

TweenPtr Tween::SetTarget(const void* target) {
  // Only the address is kept; unlike SetLink, this does not follow the object's life.
  target_ = target;
  return shared_from_this();
}

TweenPtr Tween::SetId(std::string id) {
  id_ = std::move(id);
  return shared_from_this();
}

TweenPtr Tween::SetLink(const Object* obj) {
  if (obj) {
    // The token is held weakly, and linked_ remembers that a link was made, so an expired token
    // reads as a dead object and not as "no link".
    link_ = obj->LifeToken();
    linked_ = true;
  } else {
    link_.reset();
    linked_ = false;
  }
  return shared_from_this();
}

TweenPtr Tween::From(bool) { return shared_from_this(); }

// Each event has room for one callback: setting another replaces it, and an empty one clears it.
TweenPtr Tween::OnStart(TweenCallback cb) { onStart_ = std::move(cb); return shared_from_this(); }
TweenPtr Tween::OnUpdate(TweenCallback cb) { onUpdate_ = std::move(cb); return shared_from_this(); }
TweenPtr Tween::OnStepComplete(TweenCallback cb) { onStepComplete_ = std::move(cb); return shared_from_this(); }
TweenPtr Tween::OnComplete(TweenCallback cb) { onComplete_ = std::move(cb); return shared_from_this(); }
TweenPtr Tween::OnKill(TweenCallback cb) { onKill_ = std::move(cb); return shared_from_this(); }

// --- Queries.

int Tween::EffectiveLoops() const {
  // Forever only makes sense for a free tween that takes time.
  if (loops_ < 0 && (parent_ || duration_ <= 0)) return 1;
  return loops_;
}

double Tween::FullDuration() const {
  const int loops = EffectiveLoops();
  return loops < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops;
}

double Tween::FullPosition() const {
  const int loops = EffectiveLoops();
  // After the end position_ still holds a full loop, so adding it would count one too many: 3
  // loops of 0.5 s would give 2.0 instead of 1.5.
  if (loops >= 0 && completedLoops_ >= loops) return duration_ * loops;
  return completedLoops_ * duration_ + position_;
}

float Tween::Elapsed(bool includeLoops) const {
  return static_cast<float>(includeLoops ? FullPosition() : position_);
}

float Tween::Duration(bool includeLoops) const {
  return static_cast<float>(includeLoops ? FullDuration() : duration_);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  const double d = includeLoops ? FullDuration() : duration_;
  if (std::isinf(d)) return 0.0f;
  // Zero length leaves nothing to divide by: the tween is either untouched or done.
  if (d <= 0) return complete_ || started_ ? 1.0f : 0.0f;
  return static_cast<float>(std::clamp(Elapsed(includeLoops) / d, 0.0, 1.0));
}

float Tween::LoopProgress(int loopIndex, double loopPosition, bool atLoopEnd) const {
  // A zero-length loop has no fraction to compute, so atLoopEnd alone picks start or end.
  float x = duration_ > 0 ? static_cast<float>(std::clamp(loopPosition / duration_, 0.0, 1.0)) : (atLoopEnd ? 1.0f : 0.0f);
  // A quarter of the way in, yoyo loop 0 gives 0.25, loop 1 gives 0.75 and loop 2 gives 0.25
  // again.
  return IsBackwardsLoop(loopIndex) ? 1.0f - x : x;
}

float Tween::EaseAt(float progress) const {
  if (customEase_) return customEase_(progress);
  return easeParamsSet_ ? Evaluate(ease_, progress, easeParam_, easePeriod_) : Evaluate(ease_, progress);
}

bool Tween::LinkAlive() const {
  if (!linked_) return true;
  auto life = link_.lock();
  // The object counts as gone when its token has expired or holds false.
  return life && *life;
}

void Tween::LoseLink() {
  // No callbacks: they would likely reach for the object that just went away.
  if (!parent_) KillInternal(false);
}

// Gate for the public controls: a killed tween is refused silently, a nested one with a warning.
bool Tween::CheckFree(const char* what) const {
  if (!active_) return false;
  if (parent_) {
    Log::Warning(std::string(what) + " ignored: this tween is inside a sequence, which controls it");
    return false;
  }
  return true;
}

// --- Control.

void Tween::Kill(bool complete) {
  if (!CheckFree("Kill")) return;
  if (complete && !complete_) {
    if (loops_ < 0) {
      Log::Warning("Kill(complete): a tween with infinite loops has no end; killing it where it is");
    } else {
      Complete();
      if (!active_) return;  // completion already killed it
    }
  }
  KillInternal(true);
}

void Tween::Complete(bool withCallbacks) {
  if (!CheckFree("Complete")) return;
  if (EffectiveLoops() < 0) {
    Log::Warning("Complete ignored: the tween loops forever");
    return;
  }
  // With auto kill off a finished tween stays active; returning here keeps its completion from
  // firing twice.
  if (complete_) return;
  if (!started_) {
    // A tween still waiting skips the rest of its delay. The link is tested before Startup, which
    // reads the start values.
    elapsedDelay_ = delay_;
    if (!LinkAlive()) { LoseLink(); return; }
    Startup(true);
    if (!active_) return;
  }
  // A jump passes over the loop ends in between: however many loops are left, update, step
  // complete and complete fire once each.
  GotoFull(FullDuration(), withCallbacks ? Mode::Normal : Mode::Jump);
}

void Tween::Pause() {
  if (CheckFree("Pause")) playing_ = false;
}

void Tween::Play() {
  if (CheckFree("Play")) playing_ = true;
}

void Tween::TogglePause() {
  if (CheckFree("TogglePause")) playing_ = !playing_;
}

void Tween::Restart(bool includeDelay) {
  if (!CheckFree("Restart")) return;
  // started_ stays set, so the first start values are kept and onStart_ does not fire again.
  // Rewinding also clears complete_, without which Advance would return early.
  Rewind(Mode::Silent);
  if (!active_) return;
  elapsedDelay_ = includeDelay ? 0.0 : delay_;
  playing_ = true;
}

void Tween::Goto(float time, bool andPlay) {
  if (!CheckFree("Goto")) return;
  if (!(time >= 0.0f)) time = 0.0f;
  elapsedDelay_ = delay_;
  if (!started_) {
    if (!LinkAlive()) { LoseLink(); return; }
    Startup(true);
    if (!active_) return;
  }
  // Reaching the end may kill the tween. Going back from it clears complete_, so a tween kept
  // alive can play again.
  GotoFull(time, Mode::Jump);
  if (active_) playing_ = andPlay;
}

WaitAwaiter Tween::WaitForCompletion() {
  // Held weakly so that waiting does not keep the tween alive; one that has been freed counts as
  // done.
  std::weak_ptr<Tween> weak = weak_from_this();
  return Wait::Until([weak] {
    auto t = weak.lock();
    return !t || !t->active_ || t->complete_;
  });
}

WaitAwaiter Tween::WaitForKill() {
  std::weak_ptr<Tween> weak = weak_from_this();
  return Wait::Until([weak] {
    auto t = weak.lock();
    return !t || !t->active_;
  });
}

WaitAwaiter Tween::WaitForStart() {
  std::weak_ptr<Tween> weak = weak_from_this();
  return Wait::Until([weak] {
    auto t = weak.lock();
    return !t || !t->active_ || t->started_;
  });
}

// --- Time line.

void Tween::Advance(float dt, float unscaledDt) {
  if (!active_) return;
  if (!LinkAlive()) {  // checked even while paused, so IsTweening stops reporting it
    LoseLink();
    return;
  }
  if (!playing_ || complete_) return;
  double step = ignoreTimeScale_ ? unscaledDt : dt;
  if (!(step >= 0)) step = 0;
  if (elapsedDelay_ < delay_) {
    elapsedDelay_ += step;
    if (elapsedDelay_ < delay_ - kTimeEpsilon) return;
    // Time beyond the delay goes into playback: with a delay of 0.2, 0.18 already waited and a
    // step of 0.05, 0.03 is left to play.
    step = std::max(0.0, elapsedDelay_ - delay_);
    elapsedDelay_ = delay_;
  }
  if (!started_) {
    Startup(true);
    if (!active_) return;
  }
  GotoFull(FullPosition() + step, Mode::Normal);
}

void Tween::Startup(bool callbacks) {
  // Set before any callback, so SetDelay and SetLoops called from onStart_ are refused.
  started_ = true;
  OnStartup();
  if (callbacks && onStart_) onStart_();
}

void Tween::GotoFull(double time, Mode mode) {
  const int loops = EffectiveLoops();
  const bool infinite = loops < 0;
  const double dur = duration_;
  if (!(time >= 0)) time = 0;

  bool atEnd = false;
  int newLoops = 0;
  double newPos = 0;
  if (dur <= 0) {
    // Without length any time is the end, and the division by dur below is never reached.
    atEnd = true;
    newLoops = loops;
  } else if (!infinite && time >= dur * loops - kTimeEpsilon) {
    atEnd = true;
    newLoops = loops;
    newPos = dur;
  } else {
    // With dur 0.5, time 1.2 gives loop 2 at 0.2. The epsilon lifts 0.499995 to loop 1, which
    // leaves a tiny negative rest that max turns into 0.
    newLoops = static_cast<int>(std::floor((time + kTimeEpsilon) / dur));
    newPos = std::max(0.0, time - newLoops * dur);
  }

  // Play out every loop end crossed on the way, so step callbacks and
  // incremental offsets see each one.
  if (mode == Mode::Normal && newLoops > completedLoops_) {
    // When more than kMaxLoopSteps ends are crossed, the oldest are passed over without a render
    // or a callback.
    const int first = std::max(completedLoops_, newLoops - kMaxLoopSteps);
    for (int l = first; l < newLoops; ++l) {
      completedLoops_ = l;
      position_ = dur;
      Render(l, dur, true, mode);
      if (!active_) return;
      // Moving on to the start of the next loop leaves FullPosition unchanged and lets the
      // callback see the finished loop counted.
      completedLoops_ = l + 1;
      position_ = 0;
      if (!infinite && l + 1 >= loops) break;  // the last one is reported with completion
      if (onStepComplete_) onStepComplete_();
      if (!active_) return;
    }
  }

  completedLoops_ = newLoops;
  position_ = newPos;
  if (atEnd) {
    position_ = dur;
    completedLoops_ = loops;
  }
  // The end is shown as the last loop at full length, not as the start of one more: 3 loops render
  // index 2 at dur.
  Render(atEnd ? std::max(0, loops - 1) : newLoops, atEnd ? dur : newPos, atEnd, mode);
  if (!active_) return;
  if (mode != Mode::Silent && onUpdate_) {
    onUpdate_();
    if (!active_) return;
  }
  if (!atEnd) {
    complete_ = false;
    return;
  }
  if (complete_) return;
  // Set before the callbacks, so a Complete called from one of them returns at once.
  complete_ = true;
  if (mode != Mode::Silent) {
    if (onStepComplete_) onStepComplete_();
    if (!active_) return;
    if (onComplete_) onComplete_();
    if (!active_) return;
  }
  // A callback may have restarted the tween, which clears complete_ and spares it here.
  if (!parent_ && autoKill_ && complete_) KillInternal(true);
}

void Tween::Rewind(Mode mode) {
  completedLoops_ = 0;
  position_ = 0;
  complete_ = false;
  // Before the first start there are no start values to go back to.
  if (started_) Render(0, 0.0, false, mode);
  OnRewound();
}

void Tween::KillInternal(bool callbacks) {
  if (!active_) return;
  // Cleared first, so a Kill called from onKill_ does nothing and onKill_ runs at most once.
  active_ = false;
  playing_ = false;
  OnKilled();
  if (callbacks && onKill_) onKill_();
}

void Tween::ReleaseResources() {
  // From here on EaseAt falls back to ease_.
  customEase_ = nullptr;
  onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
}

}  // namespace engine
