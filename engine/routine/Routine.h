#pragma once
// Routines: C++20 coroutines resumed on the main thread once per frame.
//
//   Routine Blink(SpriteRenderer* r) {
//     for (int i = 0; i < 3; ++i) { r->SetEnabled(!r->enabled()); co_await Wait::Seconds(0.2f); }
//   }
//   component->StartCoroutine(Blink(r));
//
// A routine runs synchronously up to its first co_await. `co_await Child()`
// runs a nested routine to its end; `co_await handle` waits for a routine that
// was started separately. Routines started on a component stop when its object
// is deactivated or destroyed.
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  Handle release() { auto h = h_; h_ = {}; return h; }

  // Awaiting a Routine runs it as a child of the awaiting routine.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() const noexcept {}

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<promise_type> continuation{};
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

 private:
  Handle h_{};
};

// A started routine; copies share it. Empty handles are never running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : s_(std::move(s)) {}
  bool IsRunning() const;
  void Stop();
  bool operator==(const RoutineHandle& o) const { return s_ == o.s_; }
  explicit operator bool() const { return IsRunning(); }
  const std::shared_ptr<RoutineState>& state() const { return s_; }

  // co_await handle: wait until it has ended.
  bool await_ready() const noexcept { return !IsRunning(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineState> s_;
};

// What a suspended routine waits for.
struct WaitSpec {
  enum class Kind { NextFrame, Frames, Seconds, SecondsRealtime, Until, EndOfFrame, FixedUpdate } kind = Kind::NextFrame;
  int frames = 1;
  double seconds = 0;
  std::function<bool()> until;
};

// Base of every wait: hands the spec to the running routine's state.
// GCC 12 may copy the awaiter of a co_await on a temporary bit for bit and
// destroy both copies, so the awaiter owns nothing that a destructor frees:
// the spec lives on the heap until await_suspend takes it.
struct WaitAwaiter {
  WaitSpec* spec = nullptr;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
  void await_resume() const noexcept {}
};

namespace Wait {
inline WaitSpec Spec(WaitSpec::Kind k) {
  WaitSpec s;
  s.kind = k;
  return s;
}
// Resume in the next frame, after the updates (like yielding null).
inline WaitAwaiter Make(WaitSpec s) { return {new WaitSpec(std::move(s))}; }
inline WaitAwaiter NextFrame() { return Make(Spec(WaitSpec::Kind::NextFrame)); }
// Resume after n frames have passed (n <= 1 is the next frame).
inline WaitAwaiter Frames(int n) { WaitSpec s = Spec(WaitSpec::Kind::Frames); s.frames = n; return Make(std::move(s)); }
// Scaled game time; resumes in the first frame whose time reaches the end.
inline WaitAwaiter Seconds(double s) { WaitSpec w = Spec(WaitSpec::Kind::Seconds); w.seconds = s; return Make(std::move(w)); }
// Unscaled time.
inline WaitAwaiter SecondsRealtime(double s) {
  WaitSpec w = Spec(WaitSpec::Kind::SecondsRealtime);
  w.seconds = s;
  return Make(std::move(w));
}
// Checked once per frame, after the updates; resumes in the first later frame it is true.
// The condition is moved out of the argument, so a temporary lambda that the
// compiler destroys twice is an empty one the second time.
template <class F>
inline WaitAwaiter Until(F&& f) {
  WaitSpec w = Spec(WaitSpec::Kind::Until);
  w.until = std::function<bool()>(std::move(f));
  return Make(std::move(w));
}
template <class F>
inline WaitAwaiter While(F&& f) {
  return Until([g = std::function<bool()>(std::move(f))] { return !g(); });
}
// After the frame has been rendered.
inline WaitAwaiter EndOfFrame() { return Make(Spec(WaitSpec::Kind::EndOfFrame)); }
// Before the next fixed (physics) step.
inline WaitAwaiter FixedUpdate() { return Make(Spec(WaitSpec::Kind::FixedUpdate)); }
}  // namespace Wait

// The scheduler the World drives. Exposed for the engine and for tests.
namespace Routines {
// Start with no owner (runs until it ends or is stopped).
RoutineHandle Start(Routine r);
// Start owned by a component (Component::StartCoroutine calls this).
RoutineHandle Start(Routine r, Component* owner);
void StopAllOwnedBy(const Component* owner);
// Phases, called by the World each frame.
void RunFixed();
void RunAfterUpdate();
void RunEndOfFrame();
// Stop and free everything (world teardown).
void Clear();
int ActiveCount();
}  // namespace Routines

}  // namespace engine
