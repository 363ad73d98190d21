// Routines: every wait, nesting, waiting on another routine, and stopping.
#include <vector>

#include "EngineTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"

using namespace engine;
using testing_support::StepFrames;

namespace {

// Drives small coroutines frame by frame and checks when they resume, when they end and what stops
// them. The tests start them on a component of a fresh scene object, step the engine by hand and
// read results through pointers given to the coroutine, so those targets must outlive the steps.
// Starting a routine already runs its body up to the first wait, so expected values count that run
// as well as the stepped frames.
class Host : public Component {
  ENGINE_COMPONENT(Host)
};

class RoutineTest : public EngineTest {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    host = SceneObject::Create("host")->AddComponent<Host>();
  }
};

// Adds one before each wait, so after k stepped frames n is k + 1, up to times.
Routine Count(int* n, int times) {
  for (int i = 0; i < times; ++i) {
    ++*n;
    co_await Wait::NextFrame();
  }
}

// Three waits need three frames: n is 1 at the start, then 2, then 3, and the third step only
// resumes the last wait so that the loop can end. That is why the routine still runs when n is
// already 3.
TEST_F(RoutineTest, RunsToFirstWaitThenOncePerFrame) {
  int n = 0;
  auto h = host->StartCoroutine(Count(&n, 3));
  EXPECT_EQ(n, 1);
  StepFrames(1);
  EXPECT_EQ(n, 2);
  StepFrames(1);
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(h.IsRunning());
  StepFrames(1);
  EXPECT_FALSE(h.IsRunning());
}

Routine WaitSecondsThen(float s, int* frameSeen) {
  co_await Wait::Seconds(s);
  *frameSeen = Time::frameCount();
}

Routine WaitFramesThen(int frames, int* frameSeen) {
  co_await Wait::Frames(frames);
  *frameSeen = Time::frameCount();
}

Routine WaitUntilThen(bool* flag, int* frameSeen) {
  // The lambda captures the pointer, not the value, so each check sees the flag as the test has
  // set it by then.
  auto wait = Wait::Until([flag] { return *flag; });
  co_await wait;
  *frameSeen = Time::frameCount();
}

Routine EndOfFrameThen(std::vector<int>* order) {
  co_await Wait::EndOfFrame();
  order->push_back(Time::frameCount());
}

TEST_F(RoutineTest, TimedFrameAndConditionWaits) {
  int sec = -1, frames = -1, until = -1;
  bool flag = false;
  const int f0 = Time::frameCount();
  host->StartCoroutine(WaitSecondsThen(0.5f, &sec));
  host->StartCoroutine(WaitFramesThen(3, &frames));
  host->StartCoroutine(WaitUntilThen(&flag, &until));
  // Ten frames pass with the flag false, so the condition can first hold in frame f0 + 11. The
  // later 30 bring the total to 41, past the 30 that the half second needs.
  StepFrames(10);
  flag = true;
  StepFrames(1);
  StepFrames(30);
  EXPECT_EQ(frames, f0 + 3);
  EXPECT_EQ(sec, f0 + 30);  // 30 frames of 1/60 s
  EXPECT_EQ(until, f0 + 11);
}

TEST_F(RoutineTest, ScaledAndUnscaledTime) {
  int scaled = -1, real = -1;
  Time::SetTimeScale(0.5f);
  const int f0 = Time::frameCount();
  host->StartCoroutine(WaitSecondsThen(0.5f, &scaled));
  // The pointer is a parameter because parameters are copied into the coroutine frame. A capture
  // would live in the lambda object, a temporary that is gone before the routine resumes.
  host->StartCoroutine([](int* r) -> Routine {
    co_await Wait::SecondsRealtime(0.5);
    *r = Time::frameCount();
  }(&real));
  StepFrames(70);
  // The scale is static state, so it is put back before the checks.
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(real, f0 + 30);
  // At half scale a frame adds 1/120 s, so 0.5 s takes 60 frames, while the realtime wait ignores
  // the scale and takes 30.
  EXPECT_EQ(scaled, f0 + 60);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
  std::vector<int> order;
  host->StartCoroutine(EndOfFrameThen(&order));
  const int f = Time::frameCount();
  StepFrames(1);
  ASSERT_EQ(order.size(), 1u);
  EXPECT_EQ(order[0], f + 1);
}

Routine Child(std::vector<int>* log) {
  log->push_back(1);
  co_await Wait::NextFrame();
  log->push_back(2);
}

// The child starts inside the parent's first run, giving 0, 1 at once. When it ends, the parent
// goes on in that same frame, so 2 and 3 arrive together after one step.
Routine Parent(std::vector<int>* log) {
  log->push_back(0);
  co_await Child(log);
  log->push_back(3);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEnd) {
  std::vector<int> log;
  auto h = host->StartCoroutine(Parent(&log));
  EXPECT_EQ(log, (std::vector<int>{0, 1}));
  StepFrames(1);
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(h.IsRunning());
}

Routine WaitFor(RoutineHandle other, int* frameSeen) {
  co_await other;
  *frameSeen = Time::frameCount();
}

TEST_F(RoutineTest, WaitForAnotherRoutine) {
  int n = 0, seen = -1;
  auto counter = host->StartCoroutine(Count(&n, 3));
  const int f0 = Time::frameCount();
  host->StartCoroutine(WaitFor(counter, &seen));
  StepFrames(6);
  EXPECT_FALSE(counter.IsRunning());
  EXPECT_EQ(seen, f0 + 3);  // seen in the frame the counter ends
}

TEST_F(RoutineTest, StopsOnStopDisableAndDestroy) {
  int a = 0, b = 0, c = 0;
  auto ha = host->StartCoroutine(Count(&a, 100));
  StepFrames(2);
  ha.Stop();
  StepFrames(2);
  EXPECT_EQ(a, 3);
  EXPECT_FALSE(ha.IsRunning());

  auto hb = host->StartCoroutine(Count(&b, 100));
  host->gameObject()->SetActive(false);
  StepFrames(2);
  // Deactivating stops the routine for good: b keeps the 1 from its start, and the handle reports
  // the end before the object is active again.
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(hb.IsRunning());

  host->gameObject()->SetActive(true);
  auto hc = host->StartCoroutine(Count(&c, 100));
  // After these steps host points to a destroyed object; only the handle may still be asked.
  Destroy(host->gameObject());
  StepFrames(3);
  EXPECT_EQ(c, 2);  // ran in the frame of the destroy, then stopped
  EXPECT_FALSE(hc.IsRunning());
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
  LogCapture log;
  host->gameObject()->SetActive(false);
  int n = 0;
  // A refused start does not even run the body to its first wait, so n stays 0.
  auto h = host->StartCoroutine(Count(&n, 2));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(log.Contains("inactive"));
}

Routine Throws() {
  co_await Wait::NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsTheRoutine) {
  LogCapture log;
  // The throw comes after a wait, so it happens inside a stepped frame and must not escape from
  // StepFrames.
  auto h = host->StartCoroutine(Throws());
  StepFrames(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(RoutineTest, StopAllOnlyStopsThisComponent) {
  auto* other = SceneObject::Create("other")->AddComponent<Host>();
  int a = 0, b = 0;
  host->StartCoroutine(Count(&a, 10));
  other->StartCoroutine(Count(&b, 10));
  host->StopAllCoroutines();
  StepFrames(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
}

}  // namespace

namespace {
// A wait whose condition owns shared state: the state must be released once,
// and as soon as the wait is over. The awaiters are named (GCC 12 destroys
// capturing temporaries of a co_await twice; scripts/check_coawait_lambdas.py
// keeps that pattern out of the code).
Routine WaitOnShared(std::shared_ptr<int> p) {
  // This awaiter stays in scope until the routine ends, so the count below can be 2 only if the
  // finished wait drops its condition itself.
  auto first = Wait::Until([p] { return *p > 0; });
  co_await first;
  EXPECT_EQ(p.use_count(), 2);  // the test and this frame: the condition is gone
  auto second = Wait::While([p] { return *p < 2; });
  co_await second;
}

TEST_F(RoutineTest, ConditionCapturesAreReleasedExactlyOnce) {
  auto p = std::make_shared<int>(0);
  auto h = host->StartCoroutine(WaitOnShared(p));
  StepFrames(2);
  *p = 1;
  StepFrames(2);
  *p = 2;
  StepFrames(2);
  EXPECT_FALSE(h.IsRunning());
  // The handle h is still alive here, so a count of 1 shows that the ended routine gave up its
  // copy without waiting for the handle to go.
  EXPECT_EQ(p.use_count(), 1);
}
}  // namespace
