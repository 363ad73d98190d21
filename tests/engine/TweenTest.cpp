// Tweens: easing curves, the time line (delay, loops, sequences), control,
// awaiting, and the shortcuts on engine objects.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenShortcuts.h"

using namespace engine;
using testing_support::StepFrames;

namespace {

// Plays tweens by stepping the world in chosen amounts and compares the animated values with ones
// worked out by hand. Value supplies a bare float with linear easing, so half the time means half
// the distance. StepFrames advances by 1/60 s a frame, while Step takes any amount. Tweens read
// and write through lambdas that refer to local variables, so those must stay alive while the
// world is stepped. Tests that loop over cases and play tweens reset the world first, so nothing
// from the previous case plays on.
class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterTweenModule();
  }
};

// Steps such as 0.25 and 0.5 are exact in binary and add up without rounding, so a test can land
// right on the end of a delay or loop.
void Step(float dt, int frames = 1) {
  for (int i = 0; i < frames; ++i) World::Get().Step(dt);
}

// A plain float to animate.
struct Value {
  float v = 0;
  // The lambdas capture this, so a Value must not move or die while its tween plays. Linear
  // replaces the default OutQuad to keep the expected numbers simple.
  TweenerPtr<float> To(float end, float duration) {
    auto t = Tweens::To([this] { return v; }, [this](float x) { v = x; }, end, duration);
    t->SetEase(Ease::Linear);
    return t;
  }
};

void ExpectVec(Vector3 got, Vector3 want, float tol = 1e-5f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

// ---------------------------------------------------------------- easing

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(EaseName(e));
    // The ends are compared exactly, not nearly: a tween has to land on its end value, and
    // rounding in a power or sine would leave it slightly off.
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
    // Time outside 0 to 1 is clamped, so a late frame cannot push a curve beyond its end.
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(e, 1.5f), 1.0f);
  }
}

TEST(EaseTest, MidValuesMatchTheFormulas) {
  struct Case { Ease e; float t; float want; };
  // The wanted values come from the usual formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
  // InExpo at 0.5 is 2 to the power -5 = 0.03125, and InBounce at 0.5 is 1 minus the OutBounce
  // value, 1 - 0.765625.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 1.0f - std::cos(Mathf::PI / 4)},
      {Ease::OutSine, 0.5f, std::sin(Mathf::PI / 4)},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
      {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutElastic, 0.075f, 1.0f},  // a zero of the sine at a quarter period
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EaseName(c.e));
    EXPECT_NEAR(Evaluate(c.e, c.t), c.want, 1e-5f);
  }
}

TEST(EaseTest, OutMirrorsInAndInOutIsSymmetric) {
  // Each family is In, Out, InOut in that order after Linear.
  for (int in = static_cast<int>(Ease::InSine); in < kEaseCount; in += 3) {
    // The pairing depends on the enum order. A curve inserted out of turn would make this compare
    // members of different families.
    const Ease eIn = static_cast<Ease>(in), eOut = static_cast<Ease>(in + 1), eInOut = static_cast<Ease>(in + 2);
    SCOPED_TRACE(EaseName(eIn));
    EXPECT_NEAR(Evaluate(eInOut, 0.5f), 0.5f, 1e-5f);
    for (float t : {0.1f, 0.3f, 0.45f, 0.8f}) {
      // Out is In turned by half a circle about the middle. For the quadratic pair at t = 0.3, Out
      // gives 1 - 0.7 * 0.7 = 0.51.
      EXPECT_NEAR(Evaluate(eOut, t), 1.0f - Evaluate(eIn, 1.0f - t), 1e-4f) << "t=" << t;
      EXPECT_NEAR(Evaluate(eInOut, t), 1.0f - Evaluate(eInOut, 1.0f - t), 1e-4f) << "t=" << t;
    }
  }
}

TEST(EaseTest, BackAndElasticTakeParameters) {
  EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, 0.0f, 0.0f), 0.125f, 1e-6f);  // no overshoot: a cubic
  // A larger overshoot dips further below zero: at 0.2 the curve gives about -0.088 with 3 and
  // about -0.046 with the default 1.70158.
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f, 3.0f, 0.0f), Evaluate(Ease::InBack, 0.2f));
  EXPECT_NE(Evaluate(Ease::OutElastic, 0.3f, 1.0f, 0.6f), Evaluate(Ease::OutElastic, 0.3f));
}

TEST(EaseTest, ParsesNamesInEitherStyle) {
  struct Case { const char* name; bool ok; Ease want; };
  // Case, underscores and a leading "ease" are ignored, but the rest must match in full: one extra
  // letter fails, and so does the prefix on its own.
  const Case cases[] = {
      {"Linear", true, Ease::Linear},         {"OutQuad", true, Ease::OutQuad},
      {"easeInOutBack", true, Ease::InOutBack}, {"EaseOutBounce", true, Ease::OutBounce},
      {"in_out_sine", true, Ease::InOutSine}, {"OUTEXPO", true, Ease::OutExpo},
      {"", false, Ease::Linear},              {"Fast", false, Ease::Linear},
      {"OutQuadd", false, Ease::Linear},      {"ease", false, Ease::Linear},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from a curve that no case asks for, so both a missing write on success and a stray
    // write on failure would show.
    Ease e = Ease::InCirc;
    EXPECT_EQ(ParseEase(c.name, e), c.ok);
    EXPECT_EQ(e, c.ok ? c.want : Ease::InCirc);  // untouched on failure
  }
  LogCapture log;
  // The lookup with a fallback returns that fallback for an unknown name and puts the name in the
  // log.
  EXPECT_EQ(EaseFromName("Wobbly", Ease::OutBack), Ease::OutBack);
  EXPECT_TRUE(log.Contains("Wobbly"));
}

// ---------------------------------------------------------------- time line

TEST_F(TweenTest, MoveReachesItsEndExactlyAfterItsDuration) {
  auto* obj = SceneObject::Create("mover");
  Transform* t = obj->transform();
  t->SetPosition({1, 1, 0});
  int completed = 0;
  // The handle is kept so that the tween can still be queried after it has finished and left the
  // active list.
  auto tw = DOMove(t, {3.3f, -2.7f, 0.5f}, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++completed; });
  StepFrames(30);
  // Halfway along each axis: x is (1 + 3.3) / 2 = 2.15 and y is (1 - 2.7) / 2 = -0.85.
  ExpectVec(t->position(), {2.15f, -0.85f, 0.25f}, 1e-4f);
  // This makes 59 frames of 60, one short of the end, so completing a frame early would be caught.
  StepFrames(29);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(Tweens::IsTweening(t));
  StepFrames(1);
  // Exact equality holds only if the last frame gives the end value itself, not a start plus a
  // rounded difference.
  EXPECT_EQ(t->position(), Vector3(3.3f, -2.7f, 0.5f));
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(tw->IsComplete());
  EXPECT_FALSE(tw->IsActive());  // completion kills it
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  StepFrames(10);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Value a;
  Tweens::To([&] { return a.v; }, [&](float x) { a.v = x; }, 1.0f, 1.0f);
  Step(0.5f);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75. Linear easing would give 0.5.
  EXPECT_NEAR(a.v, 0.75f, 1e-5f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  Value a;
  int starts = 0;
  auto tw = a.To(10, 1)->SetDelay(0.5f)->OnStart([&] { ++starts; });
  Step(0.25f);
  EXPECT_EQ(a.v, 0.0f);
  EXPECT_FALSE(tw->HasStarted());
  a.v = 4;  // moved by someone else during the delay
  // The delay ends exactly here with no time left over, so the tween has started but the value is
  // still the 4 it just read.
  Step(0.25f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(a.v, 4.0f);
  Step(0.5f);
  // The range is 4 to 10, not 0 to 10, so halfway is 4 + 6 * 0.5 = 7.
  EXPECT_NEAR(a.v, 7.0f, 1e-5f);
  Step(0.5f);
  EXPECT_EQ(a.v, 10.0f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    const char* name;
    LoopType type;
    int loops;
    std::vector<float> halfSeconds;  // the value after each 0.5 s
    int stepCompletes;
  };
  // A loop end inside the run already belongs to the next loop, so restart shows 0 after 1 s. The
  // last end stays where it is, which gives 1 after 2 s. Yoyo finishes at 0 because its second
  // loop runs backwards, and incremental adds 1 per loop.
  const Case cases[] = {
      {"yoyo", LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f}, 2},
      {"restart", LoopType::Restart, 2, {0.5f, 0.0f, 0.5f, 1.0f}, 2},
      {"incremental", LoopType::Incremental, 3, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World::Get().Reset();
    Value a;
    int steps = 0, completes = 0;
    auto tw = a.To(1, 1)->SetLoops(c.loops, c.type)->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++completes; });
    for (size_t i = 0; i < c.halfSeconds.size(); ++i) {
      Step(0.5f);
      EXPECT_NEAR(a.v, c.halfSeconds[i], 1e-5f) << "after " << (i + 1) * 0.5f << " s";
    }
    EXPECT_EQ(steps, c.stepCompletes);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tw->IsActive());
  }
}

TEST_F(TweenTest, BigStepCrossesEveryLoopEnd) {
  Value a;
  int steps = 0;
  a.To(1, 0.1f)->SetLoops(5, LoopType::Incremental)->OnStepComplete([&] { ++steps; });
  // One step covers all five loops of 0.1 s. Their ends are still reported one by one, and the
  // value reaches 5 * 1.
  Step(10.0f);
  EXPECT_EQ(steps, 5);
  EXPECT_NEAR(a.v, 5.0f, 1e-5f);
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
  Value a;
  bool done = false;
  auto tw = a.To(1, 1)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { done = true; });
  // Duration() includes the loops and so is infinite here. Passing false gives the length of a
  // single loop.
  EXPECT_TRUE(std::isinf(tw->Duration()));
  EXPECT_EQ(tw->Duration(false), 1.0f);
  // 201 steps make 100.5 s: 100 loops are done and the next, an outward one, is halfway.
  Step(0.5f, 201);
  EXPECT_NEAR(a.v, 0.5f, 1e-4f);
  EXPECT_EQ(tw->CompletedLoops(), 100);
  LogCapture log;
  // With no end to jump to, Complete logs and leaves the tween playing.
  tw->Complete();
  EXPECT_TRUE(log.Contains("loops forever"));
  EXPECT_TRUE(tw->IsPlaying());
  EXPECT_FALSE(done);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstFrame) {
  Value a;
  int completes = 0;
  // There is no time to divide by, so the first frame must go straight to the end value and
  // complete once.
  a.To(5, 0)->OnComplete([&] { ++completes; });
  StepFrames(1);
  EXPECT_EQ(a.v, 5.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RelativeAndFrom) {
  Value a{2};
  // The end is taken as an offset from the start value: 2 + 3 = 5.
  a.To(3, 1)->SetRelative();
  Step(1.0f);
  EXPECT_EQ(a.v, 5.0f);

  Value b{5};
  // From swaps the ends: the given 1 becomes the start and the current 5 the goal, so halfway is
  // 3.
  b.To(1, 1)->From();
  EXPECT_EQ(b.v, 1.0f);  // jumps to the from value at once
  Step(0.5f);
  EXPECT_NEAR(b.v, 3.0f, 1e-5f);
  Step(0.5f);
  EXPECT_EQ(b.v, 5.0f);

  Value c{2};
  // With true the given 3 is an offset from the current value, so c jumps to 2 + 3 = 5 and returns
  // to 2.
  c.To(3, 1)->From(true);
  EXPECT_EQ(c.v, 5.0f);
  Step(1.0f);
  EXPECT_EQ(c.v, 2.0f);
}

TEST_F(TweenTest, CustomCurve) {
  Value a;
  // A function may stand in for a named curve. At half time the value is 0.5 cubed, 0.125.
  a.To(1, 1)->SetEase([](float t) { return t * t * t; });
  Step(0.5f);
  EXPECT_NEAR(a.v, 0.125f, 1e-6f);
}

TEST_F(TweenTest, IgnoringTimeScaleKeepsGoingWhilePaused) {
  // Scaled time now stands still. Only the tween set to ignore the scale moves, by 30 frames or
  // 0.5 s.
  Time::SetTimeScale(0);
  Value scaled, unscaled;
  scaled.To(1, 1);
  unscaled.To(1, 1)->SetUpdate(true);
  StepFrames(30);
  EXPECT_EQ(scaled.v, 0.0f);
  EXPECT_NEAR(unscaled.v, 0.5f, 1e-4f);
}

TEST_F(TweenTest, QuaternionTweenStaysNormalised) {
  Quaternion q = Quaternion::identity();
  const Quaternion end = Quaternion::Euler(0, 0, 90);
  Tweens::To([&] { return q; }, [&](Quaternion v) { q = v; }, end, 1.0f)->SetEase(Ease::Linear);
  Step(0.5f);
  // Mixing two quaternions component by component shortens them: halfway between 0 and 90 degrees
  // the length would be about 0.92. The result must be scaled back to 1 to remain a rotation.
  EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
  EXPECT_NEAR(q.eulerAngles().z, 45.0f, 1e-3f);
  Step(0.5f);
  EXPECT_EQ(q, end);
}

// ---------------------------------------------------------------- sequences

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacks) {
  Value a, b, c;
  float cbMidAt = -1, cbEndAt = -1;
  int cbMid = 0, cbEnd = 0;
  auto s = Tweens::Sequence();
  // Append places an item at the current end, while Join starts it together with the last appended
  // one. So b begins at 0 beside a and moves the end to 2, which is where the interval begins.
  s->Append(a.To(1, 1))                     // 0 .. 1
      ->Join(b.To(2, 2))                    // 0 .. 2
      ->AppendInterval(0.5f)                // 2 .. 2.5
      ->AppendCallback([&] { ++cbEnd; cbEndAt = Time::time(); })   // 2.5
      ->Insert(0.5f, c.To(1, 1))            // 0.5 .. 1.5
      ->InsertCallback(1.0f, [&] { ++cbMid; cbMidAt = Time::time(); });
  EXPECT_FLOAT_EQ(s->Duration(), 2.5f);

  Step(0.5f);
  EXPECT_NEAR(a.v, 0.5f, 1e-5f);
  EXPECT_NEAR(b.v, 0.5f, 1e-5f);
  // The sequence stands exactly at c's start time, so c has not moved yet.
  EXPECT_EQ(c.v, 0.0f);
  EXPECT_EQ(cbMid, 0);
  Step(0.5f);
  EXPECT_EQ(a.v, 1.0f);
  EXPECT_NEAR(c.v, 0.5f, 1e-5f);
  EXPECT_EQ(cbMid, 1);
  EXPECT_FLOAT_EQ(cbMidAt, 1.0f);
  Step(0.5f);
  EXPECT_EQ(c.v, 1.0f);
  Step(0.5f);
  EXPECT_EQ(b.v, 2.0f);
  EXPECT_EQ(cbEnd, 0);
  // Every tween is finished at 2 s, but the trailing interval keeps the sequence alive until 2.5
  // s.
  EXPECT_TRUE(s->IsActive());
  Step(0.25f);
  EXPECT_EQ(cbEnd, 0);
  Step(0.25f);
  EXPECT_EQ(cbEnd, 1);
  EXPECT_FLOAT_EQ(cbEndAt, 2.5f);
  EXPECT_FALSE(s->IsActive());
  EXPECT_EQ(cbMid, 1);
}

TEST_F(TweenTest, PrependPushesEverythingLater) {
  Value a, b;
  int first = 0;
  auto s = Tweens::Sequence();
  // Each prepend shifts what is already there. Afterwards the callback is at 0, b runs from 0.5 to
  // 1.5 and a from 1.5 to 2.5.
  s->Append(a.To(1, 1))->Prepend(b.To(1, 1))->PrependInterval(0.5f)->PrependCallback([&] { ++first; });
  EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
  Step(0.5f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(b.v, 0.0f);
  Step(0.5f);
  EXPECT_NEAR(b.v, 0.5f, 1e-5f);
  EXPECT_EQ(a.v, 0.0f);
  Step(1.0f);
  EXPECT_EQ(b.v, 1.0f);
  EXPECT_NEAR(a.v, 0.5f, 1e-5f);
}

TEST_F(TweenTest, SequenceYoyoRetracesAndFiresTurnCallbacksOnce) {
  Value x;
  int atStart = 0, atMid = 0, atEnd = 0;
  auto s = Tweens::Sequence();
  // One pass takes 2 s: callbacks at 0, 1 and 2, with x going 0 to 1 in the first second and 1 to
  // 3 in the next.
  s->AppendCallback([&] { ++atStart; })
      ->Append(x.To(1, 1))
      ->AppendCallback([&] { ++atMid; })
      ->Append(x.To(3, 1))  // starts from where the first one ended
      ->AppendCallback([&] { ++atEnd; })
      ->SetLoops(2, LoopType::Yoyo);
  // The first four values go out and the last four come back through the same points, so the two
  // tweens are undone in reverse order.
  const float expect[] = {0.5f, 1.0f, 2.0f, 3.0f, 2.0f, 1.0f, 0.5f, 0.0f};
  for (float want : expect) {
    Step(0.5f);
    EXPECT_NEAR(x.v, want, 1e-5f) << "at " << Time::time();
  }
  EXPECT_EQ(atStart, 2);  // going out and coming back
  EXPECT_EQ(atMid, 2);
  EXPECT_EQ(atEnd, 1);  // the turn point
  EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, SequenceRestartLoopsReplayChildrenAndCallbacks) {
  Value x;
  int first = 0, cb = 0, steps = 0, done = 0;
  auto s = Tweens::Sequence();
  s->Append(x.To(1, 1))->AppendCallback([&] { ++cb; })->PrependCallback([&] { ++first; })->SetLoops(3)
      ->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++done; });
  // The second loop is half done. The first tween was rewound, so x is 0.5 again, and the callback
  // at time 0 has fired for both loops.
  Step(1.5f);
  EXPECT_NEAR(x.v, 0.5f, 1e-5f);
  EXPECT_EQ(cb, 1);
  EXPECT_EQ(first, 2);
  Step(1.5f);
  EXPECT_EQ(x.v, 1.0f);
  // The callback at time 0 fires once per loop, 3 times in all. The end of the last loop does not
  // open a fourth.
  EXPECT_EQ(first, 3);
  EXPECT_EQ(cb, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, NestedSequenceRewindsWithItsParent) {
  Value a, b;
  int innerCb = 0;
  auto inner = Tweens::Sequence();
  inner->Append(a.To(1, 1))->AppendCallback([&] { ++innerCb; });
  auto outer = Tweens::Sequence();
  outer->Append(inner)->Append(b.To(1, 1))->SetLoops(2);
  // Only the outer sequence counts as active: a nested tween leaves the top level when it is
  // appended.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Step(0.5f, 5);  // 2.5 s: second loop, halfway through the inner part
  EXPECT_NEAR(a.v, 0.5f, 1e-5f);
  // b had reached 1 in the first loop, so the 0 shows that the restart rewound it too.
  EXPECT_EQ(b.v, 0.0f);
  // Eight steps in all make 4 s, which is two outer loops of 2 s, with one inner callback in each.
  Step(0.5f, 3);
  EXPECT_EQ(a.v, 1.0f);
  EXPECT_EQ(b.v, 1.0f);
  EXPECT_EQ(innerCb, 2);
  EXPECT_FALSE(outer->IsActive());
  EXPECT_FALSE(inner->IsActive());
}

TEST_F(TweenTest, NestedTweensAreControlledByTheirSequence) {
  Value a;
  auto child = a.To(1, 1);
  auto s = Tweens::Sequence();
  s->Append(child);
  LogCapture log;
  // A nested tween takes its time from the sequence, so Kill and Pause on the child are logged and
  // ignored, and it still plays through to 1.
  child->Kill();
  child->Pause();
  EXPECT_TRUE(log.Contains("inside a sequence"));
  EXPECT_TRUE(child->IsActive());
  Step(1.0f);
  EXPECT_EQ(a.v, 1.0f);
  s->Kill();
  EXPECT_FALSE(child->IsActive());
}

TEST_F(TweenTest, SequenceRefusesBadChildren) {
  Value a, b;
  auto started = a.To(1, 1);
  StepFrames(1);
  auto s = Tweens::Sequence();
  auto twice = b.To(1, 1);
  LogCapture log;
  // Only one of the five is accepted, the first use of twice. The null, the tween already running,
  // the repeat and the sequence itself are turned away, and the chain goes on after each refusal.
  s->Append(nullptr)->Append(started)->Append(twice)->Append(twice)->Append(s);
  EXPECT_EQ(s->childCount(), 1);
  EXPECT_TRUE(log.Contains("null tween"));
  EXPECT_TRUE(log.Contains("already started"));
  EXPECT_TRUE(log.Contains("already inside a sequence"));
  // One frame starts the sequence, and from then on its layout is fixed.
  StepFrames(1);
  log.Clear();
  s->AppendInterval(1);
  EXPECT_TRUE(log.Contains("after the sequence has started"));
}

// ---------------------------------------------------------------- control

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  struct Case { bool complete; float valueAfter; int completes; };
  for (const Case& c : {Case{false, 0.5f, 0}, Case{true, 1.0f, 1}}) {
    SCOPED_TRACE(c.complete ? "complete" : "plain");
    World::Get().Reset();
    Value a;
    int completes = 0, kills = 0;
    auto tw = a.To(1, 1)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    Step(0.5f);
    tw->Kill(c.complete);
    // The second call must change nothing: completes and kills are still counted once.
    tw->Kill(c.complete);
    EXPECT_NEAR(a.v, c.valueAfter, 1e-5f);
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tw->IsActive());
    // Two more seconds of stepping show that the killed tween no longer writes to the value.
    Step(0.5f, 4);
    EXPECT_NEAR(a.v, c.valueAfter, 1e-5f);
    EXPECT_EQ(completes, c.completes);
  }
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnce) {
  Value a;
  int completes = 0;
  auto tw = a.To(4, 2)->SetLoops(3, LoopType::Incremental)->SetDelay(1)->OnComplete([&] { ++completes; });
  // Complete skips the delay and all the loops: three incremental loops of 4 end at 12.
  tw->Complete();
  EXPECT_EQ(a.v, 12.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tw->IsActive());
  // The first call has already killed the tween, so a repeat has no effect.
  tw->Complete();
  StepFrames(5);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, CompleteOnSequenceSkipsInnerCallbacksUnlessAsked) {
  for (bool withCallbacks : {false, true}) {
    World::Get().Reset();
    Value a;
    int inner = 0;
    auto s = Tweens::Sequence();
    s->Append(a.To(1, 1))->AppendCallback([&] { ++inner; });
    // The jump passes over the callback at 1 s, which runs only if the argument is true. The
    // tweened value reaches its end either way.
    s->Complete(withCallbacks);
    EXPECT_EQ(a.v, 1.0f);
    EXPECT_EQ(inner, withCallbacks ? 1 : 0);
  }
}

TEST_F(TweenTest, PausePlayGotoRestart) {
  Value a;
  int completes = 0;
  // Without this, completion would kill the tween and the later Restart would have nothing to
  // play.
  auto tw = a.To(1, 1)->SetAutoKill(false)->OnComplete([&] { ++completes; });
  Step(0.25f);
  tw->Pause();
  // Time spent paused is not caught up later: after Play, the next 0.25 s leads to 0.5.
  Step(0.25f);
  EXPECT_NEAR(a.v, 0.25f, 1e-5f);
  EXPECT_FALSE(tw->IsPlaying());
  tw->Play();
  Step(0.25f);
  EXPECT_NEAR(a.v, 0.5f, 1e-5f);
  // Goto writes the value at once, without waiting for a frame.
  tw->Goto(0.75f);
  EXPECT_NEAR(a.v, 0.75f, 1e-5f);
  EXPECT_FALSE(tw->IsPlaying());  // Goto pauses unless told to play
  Step(0.25f);
  EXPECT_NEAR(a.v, 0.75f, 1e-5f);
  tw->Goto(0.5f, true);
  Step(0.5f);
  EXPECT_EQ(a.v, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(tw->IsActive());  // no auto kill
  // Restart writes the start value at once and plays again, so OnComplete can fire a second time.
  tw->Restart();
  EXPECT_EQ(a.v, 0.0f);
  Step(0.25f);
  EXPECT_NEAR(a.v, 0.25f, 1e-5f);
  Step(0.75f);
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, KillFromInsideCallbacksIsSafe) {
  Value a, b;
  int updates = 0;
  // Declared before the tween is built so that the callback can capture it by reference. It is
  // assigned before the first frame runs.
  TweenPtr self;
  self = a.To(1, 1)->OnUpdate([&] {
    ++updates;
    // Kills the tween that is being updated, and then all others, while the update pass is still
    // running. Afterwards neither may be updated again, so the count stays at 1 over three frames.
    self->Kill();
    Tweens::KillAll();
  });
  b.To(1, 1);
  StepFrames(3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  self.reset();
}

TEST_F(TweenTest, TweenMadeDuringTheUpdateStartsNextFrame) {
  Value a, b;
  // The first tween ends in frame 30 and creates the second within that same update. The new one
  // is active at once but gets no time until frame 31, which moves it by 1/60.
  a.To(1, 0.5f)->OnComplete([&] { b.To(1, 1); });
  StepFrames(30);
  EXPECT_EQ(a.v, 1.0f);
  EXPECT_EQ(b.v, 0.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  StepFrames(1);
  EXPECT_NEAR(b.v, 1.0f / 60.0f, 1e-5f);
}

TEST_F(TweenTest, KillCompleteAndQueryByTargetOrId) {
  Value a, b, c;
  int completes = 0;
  a.To(1, 1)->SetTarget(&a);
  // The target is just a key and need not be the object that is animated. This tween moves b but
  // is filed under &a, so it is found there and not under &b.
  b.To(1, 1)->SetTarget(&a)->OnComplete([&] { ++completes; });
  c.To(1, 1)->SetId("fade");
  Step(0.5f);
  EXPECT_TRUE(Tweens::IsTweening(&a));
  EXPECT_TRUE(Tweens::IsTweening("fade"));
  EXPECT_FALSE(Tweens::IsTweening(&b));
  EXPECT_EQ(Tweens::ActiveCount(), 3);
  // Returns how many tweens matched. True completes them first, so b ends at 1 and its callback
  // runs.
  EXPECT_EQ(Tweens::Kill(&a, true), 2);
  EXPECT_EQ(b.v, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(Tweens::IsTweening(&a));
  // Completing by id also ends the tween, since auto kill is on by default.
  EXPECT_EQ(Tweens::Complete("fade"), 1);
  EXPECT_EQ(c.v, 1.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllAndWorldResetClearEverything) {
  Value a, b;
  int kills = 0;
  a.To(1, 1)->OnKill([&] { ++kills; });
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(kills, 1);
  auto tw = b.To(1, 1)->OnKill([&] { ++kills; });
  // A reset drops the tweens without calling OnKill, so the count stays at 1. A handle that is
  // still held reports the tween as inactive.
  World::Get().Reset();  // silently
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_FALSE(tw->IsActive());
  EXPECT_EQ(kills, 1);
}

// ---------------------------------------------------------------- awaiting

Routine AwaitCompletion(TweenPtr t, int* frameSeen) {
  // The tween is passed by value, so the coroutine keeps its own handle while it is suspended. The
  // variable behind frameSeen belongs to the caller and must outlive the wait.
  co_await t->WaitForCompletion();
  *frameSeen = Time::frameCount();
}

Routine AwaitKill(TweenPtr t, int* frameSeen) {
  // Resumes once the tween is killed, which can happen well before its duration is over.
  co_await t->WaitForKill();
  *frameSeen = Time::frameCount();
}

TEST_F(TweenTest, RoutinesAwaitCompletionAndKill) {
  Value a, b;
  int completedSeen = 0, killedSeen = 0;
  auto done = a.To(1, 0.5f);
  auto killed = b.To(1, 5);
  Routines::Start(AwaitCompletion(done, &completedSeen));
  Routines::Start(AwaitKill(killed, &killedSeen));
  StepFrames(10);
  killed->Kill();
  StepFrames(20);  // the tween ends in frame 30
  // The kill came between frames 10 and 11, and the waiting routine resumes in the next frame to
  // run.
  EXPECT_EQ(killedSeen, 11);
  // The tween has completed in frame 30, but its routine resumes one frame later, in 31.
  EXPECT_EQ(completedSeen, 0);
  StepFrames(1);
  EXPECT_EQ(completedSeen, 31);
}

// ---------------------------------------------------------------- engine objects

TEST_F(TweenTest, TweenOnDestroyedObjectDiesQuietly) {
  auto* obj = SceneObject::Create("doomed");
  Ref<SceneObject> ref(obj);
  Transform* t = obj->transform();
  int callbacks = 0;
  // Both callbacks share one counter, so a zero at the end proves that neither ran.
  auto tw = DOMove(t, {5, 0, 0}, 1)->OnComplete([&] { ++callbacks; })->OnKill([&] { ++callbacks; });
  Value v;
  auto s = Tweens::Sequence();
  // One child depends on the doomed transform and the other does not, so the test can tell whether
  // losing one stops the rest.
  s->Append(DOMoveX(t, 3, 1))->Join(v.To(1, 1));
  StepFrames(10);
  Destroy(obj);
  StepFrames(1);
  EXPECT_FALSE(ref);
  // With the earlier 11 frames this passes the 60 that the sequence lasts, so it has time to
  // finish.
  StepFrames(60);
  EXPECT_FALSE(tw->IsActive());
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(Tweens::IsTweening(t));
  EXPECT_EQ(v.v, 1.0f);  // the rest of the sequence played on
  EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, TransformShortcutsReachTheirEnds) {
  // Pairs the shortcut with the property it should change, so one loop can check position,
  // rotation and scale alike.
  struct Case {
    const char* name;
    std::function<TweenPtr(Transform*)> make;
    std::function<Vector3(Transform*)> read;
    Vector3 want;
  };
  auto pos = [](Transform* t) { return t->position(); };
  auto euler = [](Transform* t) { return t->eulerAngles(); };
  const Case cases[] = {
      {"move x", [](Transform* t) { return DOMoveX(t, 4, 0.5f); }, pos, {4, 2, 0}},
      {"move y", [](Transform* t) { return DOMoveY(t, -1, 0.5f); }, pos, {1, -1, 0}},
      {"local move", [](Transform* t) { return DOLocalMove(t, {1, 1, 0}, 0.5f); }, pos, {11, 1, 0}},
      {"local move x", [](Transform* t) { return DOLocalMoveX(t, 2, 0.5f); }, pos, {12, 2, 0}},
      {"local move y", [](Transform* t) { return DOLocalMoveY(t, 3, 0.5f); }, pos, {1, 3, 0}},
      {"scale", [](Transform* t) { return DOScale(t, 2.5f, 0.5f); }, [](Transform* t) { return t->localScale(); },
       {2.5f, 2.5f, 2.5f}},
      {"rotate", [](Transform* t) { return DORotate(t, {0, 0, 90}, 0.5f); }, euler, {0, 0, 90}},
      {"local rotate", [](Transform* t) { return DOLocalRotate(t, {0, 0, 30}, 0.5f); },
       [](Transform* t) { return t->localEulerAngles(); }, {0, 0, 30}},
      {"jump", [](Transform* t) { return DOJump(t, {6, 2, 0}, 1, 2, 0.5f); }, pos, {6, 2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World::Get().Reset();
    auto* parent = SceneObject::Create("parent");
    // The parent's offset separates local from world moves. The object starts at world (1, 2, 0),
    // which is local (-9, 2, 0), so a local move to x = 2 ends at world x = 12.
    parent->transform()->SetPosition({10, 0, 0});
    auto* obj = SceneObject::Create("obj");
    obj->transform()->SetParent(parent->transform(), false);
    obj->transform()->SetPosition({1, 2, 0});
    auto tw = c.make(obj->transform());
    EXPECT_TRUE(Tweens::IsTweening(obj->transform()));
    StepFrames(30);
    ExpectVec(c.read(obj->transform()), c.want, 1e-3f);
    EXPECT_FALSE(tw->IsActive());
  }
}

TEST_F(TweenTest, SpinningBeyond360GoesAllTheWayRound) {
  auto* obj = SceneObject::Create("wheel");
  // As a plain orientation, 360 degrees equals 0 and the wheel would have nowhere to go. This mode
  // tweens the angle, so it is at 180 halfway.
  DORotate(obj->transform(), {0, 0, 360}, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_NEAR(obj->transform()->eulerAngles().z, 180.0f, 1e-2f);
}

TEST_F(TweenTest, JumpRisesBetweenEnds) {
  auto* obj = SceneObject::Create("hopper");
  // One jump of height 2 lasting 1 s. At half time the hopper has covered half of the 4 units and
  // is at the top of its arc.
  DOJump(obj->transform(), {4, 0, 0}, 2, 1, 1)->SetEase(Ease::Linear);
  Step(0.5f);
  ExpectVec(obj->transform()->position(), {2, 2, 0});
}

TEST_F(TweenTest, PunchesAndShakesMoveThenEndWhereTheyStarted) {
  struct Case {
    const char* name;
    std::function<TweenPtr(Transform*)> make;
    std::function<Vector3(Transform*)> read;
  };
  auto pos = [](Transform* t) { return t->localPosition(); };
  auto scale = [](Transform* t) { return t->localScale(); };
  // The object starts unrotated, where these three parts are zero, so their distance from the
  // start shows any turn.
  auto rot = [](Transform* t) {
    const Quaternion q = t->localRotation();
    return Vector3(q.x, q.y, q.z);
  };
  const Case cases[] = {
      {"punch position", [](Transform* t) { return DOPunchPosition(t, {1, 0, 0}, 0.5f); }, pos},
      {"punch scale", [](Transform* t) { return DOPunchScale(t, {0.5f, 0.5f, 0}, 0.5f, 6, 0.5f); }, scale},
      {"punch rotation", [](Transform* t) { return DOPunchRotation(t, {0, 0, 30}, 0.5f); }, rot},
      {"shake position", [](Transform* t) { return DOShakePosition(t, 0.5f, 0.3f); }, pos},
      {"shake scale", [](Transform* t) { return DOShakeScale(t, 0.5f, Vector3(0.2f, 0.4f, 0)); }, scale},
      {"shake rotation", [](Transform* t) { return DOShakeRotation(t, 0.5f, 20); }, rot},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World::Get().Reset();
    Transform* t = SceneObject::Create("obj")->transform();
    t->SetLocalPosition({1, 2, 0});
    t->SetLocalScale({1, 1, 1});
    const Vector3 start = c.read(t);
    c.make(t);
    float biggest = 0;
    // Watches 29 of the 30 frames and keeps the largest offset, because a punch or shake may pass
    // close to its start in any single frame.
    for (int i = 0; i < 29; ++i) {
      StepFrames(1);
      biggest = std::max(biggest, (c.read(t) - start).magnitude());
    }
    EXPECT_GT(biggest, 0.05f);
    StepFrames(1);
    // The last frame must restore the start exactly, or repeated effects would let the object
    // drift.
    EXPECT_EQ(c.read(t), start);
    EXPECT_FALSE(Tweens::IsTweening(t));
  }
}

// Has the color() and SetColor() pair that the colour shortcuts work through. Being a component,
// it can also be destroyed in the middle of a tween.
class Tinted : public Component {
  ENGINE_COMPONENT(Tinted)
 public:
  Color color() const { return c_; }
  void SetColor(Color c) { c_ = c; }

 private:
  Color c_ = Color::white();
};

// A plain struct is enough for DOFade here: the shortcut uses the alpha() and SetAlpha() pair,
// with no engine base class.
struct Faded {
  float a = 1;
  float alpha() const { return a; }
  void SetAlpha(float v) { a = v; }
};

// Plays the same part for DOVolume, with volume() and SetVolume().
struct Speaker {
  float v = 1;
  float volume() const { return v; }
  void SetVolume(float x) { v = x; }
};

TEST_F(TweenTest, ColourAlphaAndVolumeShortcuts) {
  auto* tint = SceneObject::Create("sprite")->AddComponent<Tinted>();
  DOColor(tint, Color(0, 0, 1, 1), 0.5f);
  StepFrames(30);
  EXPECT_EQ(tint->color(), Color(0, 0, 1, 1));
  // Fading a coloured target changes only the alpha, so the blue from the first tween must
  // survive.
  DOFade(tint, 0.25f, 0.5f);
  EXPECT_TRUE(Tweens::IsTweening(tint));
  StepFrames(30);
  EXPECT_EQ(tint->color(), Color(0, 0, 1, 0.25f));

  Faded group;
  Speaker speaker;
  DOFade(&group, 0, 0.5f);
  DOVolume(&speaker, 0.5f, 0.5f);
  float music = 1;
  // This form takes a getter and a setter instead of an object, for a value with no volume() of
  // its own.
  DOVolume([&] { return music; }, [&](float v) { music = v; }, 0, 0.5f);
  float plain = 0;
  // The address is both the storage written to and the target key, which is why IsTweening accepts
  // it below.
  DOFloat(&plain, 3, 0.5f);
  EXPECT_TRUE(Tweens::IsTweening(&plain));
  StepFrames(30);
  EXPECT_EQ(group.a, 0.0f);
  EXPECT_EQ(speaker.v, 0.5f);
  EXPECT_EQ(music, 0.0f);
  EXPECT_EQ(plain, 3.0f);

  // A destroyed component stops its colour tween.
  auto tw = DOFade(tint, 1, 1);
  StepFrames(5);
  Destroy(tint);
  StepFrames(2);
  EXPECT_FALSE(tw->IsActive());
}

TEST_F(TweenTest, BadInputLogsAndStaysSafe) {
  LogCapture log;
  bool called = false;
  // A null transform yields a dead tween, not a null handle, so the chained setters and the later
  // Complete and Restart can be called without effect.
  auto tw = DOMove(nullptr, {1, 1, 0}, 1)->SetEase(Ease::OutBack)->OnComplete([&] { called = true; });
  EXPECT_TRUE(log.Contains("null transform"));
  EXPECT_FALSE(tw->IsActive());
  tw->Complete();
  tw->Restart();
  // A typed null is needed, since DOFade works out its target type from the argument.
  Tinted* none = nullptr;
  DOFade(none, 0, 1);
  EXPECT_TRUE(log.Contains("DOFade: null target"));
  Value a;
  // The bad duration, loop count and delay are each logged, and the tween still runs: it reaches 1
  // within two frames.
  a.To(1, -2)->SetLoops(0)->SetDelay(-1);
  EXPECT_TRUE(log.Contains("invalid duration"));
  EXPECT_TRUE(log.Contains("SetLoops"));
  EXPECT_TRUE(log.Contains("SetDelay"));
  StepFrames(2);
  EXPECT_EQ(a.v, 1.0f);
  EXPECT_FALSE(called);
}

}  // namespace
