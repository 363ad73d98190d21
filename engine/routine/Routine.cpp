/*
 * Schedules coroutines across the frame. Starting a routine runs it at once up to its first wait;
 * awaiters record that wait in the routine's shared state, and the phase passes test it and resume
 * the innermost suspended coroutine. Awaiting a nested routine makes the child current, and its
 * end passes control back to the parent. The state owns the root frame and Routine objects own the
 * nested ones, so ending a routine destroys the root, once it is no longer executing.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {

// One started routine: the outermost coroutine, the innermost one that is
// currently suspended, and what it waits for.
struct RoutineState {
  Routine::Handle root{};
  Routine::Handle current{};
  WaitSpec wait;
  bool hasWait = false;
  int waitStartFrame = 0;
  double waitUntilTime = 0;
  bool done = false;
  bool resuming = false;
  bool stopRequested = false;
  const Component* owner = nullptr;
  std::weak_ptr<bool> ownerLife;
  bool hasOwner = false;
};

namespace {
std::vector<std::shared_ptr<RoutineState>>& Active() {
  static std::vector<std::shared_ptr<RoutineState>> v;
  return v;
}

// The handles are cleared before the destroy because destructors in the frame may reach this state
// again. While the routine is executing this only marks it done, and Resume calls it again once
// control returns.
void Finish(RoutineState& s) {
  s.done = true;
  if (s.root && !s.resuming) {
    auto h = s.root;
    s.root = {};
    s.current = {};
    h.destroy();  // destroys nested frames through their Routine objects
  }
}

void Resume(const std::shared_ptr<RoutineState>& s) {
  if (s->done || !s->current) return;
  s->hasWait = false;
  s->wait.until = nullptr;  // drop what the condition captured
  s->resuming = true;
  s->current.resume();
  s->resuming = false;
  if (s->stopRequested || s->done) Finish(*s);
}

// The life token is tested first, since the owner pointer may dangle once the component is gone.
// An inactive owner ends the routine too, whatever it waits for.
bool OwnerGone(const RoutineState& s) {
  if (!s.hasOwner) return false;
  auto l = s.ownerLife.lock();
  if (!l || !*l) return true;
  return !s.owner->gameObject() || !s.owner->gameObject()->activeInHierarchy();
}

bool Ready(RoutineState& s, WaitSpec::Kind phase) {
  if (!s.hasWait) return phase == WaitSpec::Kind::NextFrame;
  const WaitSpec& w = s.wait;
  switch (w.kind) {
    case WaitSpec::Kind::NextFrame:
      // Strictly later: a wait begun in frame 10 is not ready when this phase runs in frame 10,
      // but in frame 11.
      return phase == WaitSpec::Kind::NextFrame && Time::frameCount() > s.waitStartFrame;
    case WaitSpec::Kind::Frames:
      // Frames(3) begun in frame 10 is ready in frame 13; zero or negative counts act as 1.
      return phase == WaitSpec::Kind::NextFrame && Time::frameCount() - s.waitStartFrame >= std::max(1, w.frames);
    case WaitSpec::Kind::Seconds:
      // The tolerance absorbs rounding: a wait until 5.2 is already over at 5.1999995.
      return phase == WaitSpec::Kind::NextFrame && Time::frameCount() > s.waitStartFrame &&
             Time::time() >= s.waitUntilTime - 1e-6;
    case WaitSpec::Kind::SecondsRealtime:
      return phase == WaitSpec::Kind::NextFrame && Time::frameCount() > s.waitStartFrame &&
             Time::unscaledTime() >= s.waitUntilTime - 1e-6;
    case WaitSpec::Kind::Until:
      return phase == WaitSpec::Kind::NextFrame && Time::frameCount() > s.waitStartFrame && w.until && w.until();
    case WaitSpec::Kind::EndOfFrame:
      // No frame test here, so a wait begun earlier in the frame ends in that same frame.
      return phase == WaitSpec::Kind::EndOfFrame;
    case WaitSpec::Kind::FixedUpdate:
      return phase == WaitSpec::Kind::FixedUpdate;
  }
  return false;
}

void RunPhase(WaitSpec::Kind phase) {
  // Snapshot: routines started now wait for the next pass.
  auto snapshot = Active();
  // The copied pointers keep the states alive and the loop valid while resumed routines add to the
  // list.
  for (auto& s : snapshot) {
    if (s->done) continue;
    if (OwnerGone(*s)) {
      Finish(*s);
      continue;
    }
    bool ready = false;
    try {
      ready = Ready(*s, phase);
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in a routine's wait condition: ") + e.what());
      Finish(*s);
      continue;
    }
    if (ready) Resume(s);
  }
  auto& v = Active();
  v.erase(std::remove_if(v.begin(), v.end(), [](auto& s) { return s->done; }), v.end());
}
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

// The child shares the parent's state and becomes current, so a later Resume enters the innermost
// coroutine directly.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  auto& cp = h_.promise();
  cp.continuation = parent;
  cp.state = parent.promise().state;
  if (cp.state) cp.state->current = h_;
  return h_;  // start the child now
}

// A finished child hands control to its parent. A finished root, or a child that ends after a stop
// request, marks the state done and returns control to Resume, which destroys the frames.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation && !(p.state && p.state->stopRequested)) {
    if (p.state) p.state->current = p.continuation;
    return p.continuation;
  }
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in routine: ") + e.what());
  } catch (...) {
    Log::Error("Unknown exception in routine");
  }
  // The stop request keeps FinalAwaiter from continuing the parent, so an exception in a nested
  // routine ends the whole chain.
  if (state) state->stopRequested = true;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
  std::unique_ptr<WaitSpec> owned(spec);
  spec = nullptr;
  RoutineState* s = h.promise().state;
  if (!s || !owned) return;
  s->wait = std::move(*owned);
  s->hasWait = true;
  s->waitStartFrame = Time::frameCount();
  if (s->wait.kind == WaitSpec::Kind::Seconds) s->waitUntilTime = Time::time() + s->wait.seconds;
  if (s->wait.kind == WaitSpec::Kind::SecondsRealtime) s->waitUntilTime = Time::unscaledTime() + s->wait.seconds;
}

bool RoutineHandle::IsRunning() const { return s_ && !s_->done; }

void RoutineHandle::Stop() {
  if (!s_ || s_->done) return;
  if (s_->resuming) {
    // Stopping itself (or its runner) from inside: end once it suspends.
    s_->stopRequested = true;
    s_->done = true;
    return;
  }
  Finish(*s_);
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  RoutineState* s = h.promise().state;
  if (!s) return;
  // The condition shares the target's state, so its done flag stays readable after the list has
  // dropped it.
  auto target = s_;
  s->wait = Wait::Spec(WaitSpec::Kind::Until);
  s->wait.until = [target] { return !target || target->done; };
  s->hasWait = true;
  s->waitStartFrame = Time::frameCount();
}

namespace Routines {

static RoutineHandle StartImpl(Routine r, Component* owner) {
  auto s = std::make_shared<RoutineState>();
  if (!r.valid()) {
    s->done = true;
    return RoutineHandle(s);
  }
  s->root = s->current = r.release();
  s->root.promise().state = s.get();
  if (owner) {
    s->owner = owner;
    s->ownerLife = owner->LifeToken();
    s->hasOwner = true;
  }
  // Listed before the first run so that StopAllOwnedBy can find it during that run.
  Active().push_back(s);
  // Runs synchronously up to its first wait.
  Resume(s);
  return RoutineHandle(s);
}

RoutineHandle Start(Routine r) { return StartImpl(std::move(r), nullptr); }
RoutineHandle Start(Routine r, Component* owner) { return StartImpl(std::move(r), owner); }

void StopAllOwnedBy(const Component* owner) {
  for (auto& s : Active())
    if (s->hasOwner && s->owner == owner && !s->done) RoutineHandle(s).Stop();
}

void RunFixed() { RunPhase(WaitSpec::Kind::FixedUpdate); }
void RunAfterUpdate() { RunPhase(WaitSpec::Kind::NextFrame); }
void RunEndOfFrame() { RunPhase(WaitSpec::Kind::EndOfFrame); }

void Clear() {
  auto all = Active();
  for (auto& s : all) Finish(*s);
  Active().clear();
}

// A routine that has ended can stay listed until the next phase pass, hence the test.
int ActiveCount() {
  int n = 0;
  for (auto& s : Active())
    if (!s->done) ++n;
  return n;
}

}  // namespace Routines
}  // namespace engine
