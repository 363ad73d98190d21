// Kind numbers, release filters and movement curves.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "library/Easing.h"
#include "core/ID.h"
#include "core/IFilter.h"
#include "core/LerpFunction.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"

using Core::ID;

namespace {

// --- kinds -------------------------------------------------------------------

TEST(KindIds, IrregularValuesStayAsAuthored) {
  // Saved rooms and authored data hold these raw numbers.
  EXPECT_EQ(ID::GROUND, 1);
  EXPECT_EQ(ID::TRASH, 38);
  EXPECT_EQ(ID::REPORT, 113);
  EXPECT_EQ(ID::TURTLE, 115);  // there is no 114
  EXPECT_EQ(ID::CHARACTER, 500);
  EXPECT_EQ(ID::NEW_BORN_BABY_MOUTH, 1507);
  EXPECT_EQ(ID::PETCHARACTER, 529);
  EXPECT_EQ(ID::CHARACTER_PALETTE, 1001);
  EXPECT_EQ(ID::HAIRSPRAY, ID::PALETTE);  // both 1002: comparisons cannot tell them apart
  EXPECT_EQ(ID::WHEEL2, 7051);            // no 7050
  EXPECT_EQ(ID::HOVER_ANIM, 8002);
  // MergeID and HoverID are cast before comparing because the numbers themselves are under test: 0
  // for the default merge, -1 for the default hover. A hover default of -1 stays apart from a
  // merge default of 0.
  EXPECT_EQ(static_cast<int>(ID::MergeID::DEFAULT), 0);
  EXPECT_EQ(static_cast<int>(ID::MergeID::WHEEL2), 97);
  EXPECT_EQ(static_cast<int>(ID::HoverID::Default), -1);
}

// A hover id carries the number of the kind it stands for, so code can cast one and compare it
// with an object's kind without a lookup table. CharacterBody, for example, has to be 500. EyeWear
// and LensEyeWear share one number, which makes them the same value under two names.
TEST(KindIds, HoverIdsCompareDirectlyWithKinds) {
  struct Case {
    ID::HoverID hover;
    int kind;
  };
  const Case cases[] = {
      {ID::HoverID::CharacterBody, ID::CHARACTER}, {ID::HoverID::PetBody, ID::PETCHARACTER},
      {ID::HoverID::CharacterMouth, ID::CHARACTER_MOUTH}, {ID::HoverID::Scissor, ID::SCISSOR},
      {ID::HoverID::HairSpray, ID::HAIRSPRAY}, {ID::HoverID::Thermometer, ID::THERMOMETER},
      {ID::HoverID::EyeWear, ID::EYE_WEAR}, {ID::HoverID::LensEyeWear, ID::EYE_WEAR},
      {ID::HoverID::Report, ID::REPORT}, {ID::HoverID::HairShampoo, ID::HAIRSHAMPOO},
  };
  for (const auto& c : cases) EXPECT_EQ(static_cast<int>(c.hover), c.kind) << Core::ToString(c.hover);
}

// Membership is narrower than the names suggest: eye, head and body wear count, while foot wear
// and masks do not. The 0 and -1 rows pin down that numbers outside the wear kinds answer false.
TEST(KindIds, IsCharacterAssetOnlyForWornItems) {
  struct Case {
    int id;
    bool expected;
  };
  const Case cases[] = {
      {ID::EYE_WEAR, true}, {ID::HEAD_WEAR, true}, {ID::BODY_WEAR, true},
      {ID::FOOT_WEAR, false}, {ID::MASKWEAR, false}, {ID::HAIRSPRAY, false},
      {ID::CHARACTER, false}, {0, false}, {-1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(ID::IsCharacterAsset(c.id), c.expected) << c.id;
}

TEST(KindIds, NamesRoundTrip) {
  EXPECT_STREQ(ID::NameOf(38), "TRASH");
  EXPECT_STREQ(ID::NameOf(1002), "PALETTE");  // first in table order
  // A number without a kind gives an empty string and not a null pointer, so the result can be
  // printed or compared directly.
  EXPECT_STREQ(ID::NameOf(114), "");
  EXPECT_STREQ(Core::ToString(ID::MergeID::CastlePillow2), "CastlePillow2");
  // LensEyeWear prints as EyeWear because both names have the same value, so the name that went in
  // cannot be recovered from the number.
  EXPECT_STREQ(Core::ToString(ID::HoverID::LensEyeWear), "EyeWear");

  // Starting from DEFAULT makes a successful parse visible. The failed parse further down has to
  // leave the earlier value in place, so a caller can preload a fallback before calling TryParse.
  ID::MergeID m = ID::MergeID::DEFAULT;
  EXPECT_TRUE(Core::TryParse("ICECREAMCTUB", m));
  EXPECT_EQ(m, ID::MergeID::ICECREAMCTUB);
  EXPECT_FALSE(Core::TryParse("icecreamctub", m));  // exact names only
  EXPECT_EQ(m, ID::MergeID::ICECREAMCTUB);

  ID::HoverID h = ID::HoverID::Default;
  EXPECT_TRUE(Core::TryParse("LensEyeWear", h));
  EXPECT_EQ(h, ID::HoverID::EyeWear);

  // The capture has to exist before the call whose message it checks. An unknown name returns the
  // caller's fallback, here BREAD, and the bad name goes to the log.
  engine::LogCapture log;
  EXPECT_EQ(Core::MergeIDFromName("Banana", ID::MergeID::BREAD), ID::MergeID::BREAD);
  EXPECT_TRUE(log.Contains("Banana"));
}

// --- filters -----------------------------------------------------------------

TEST(Filter, NeverFilledMatchesNothing) {
  Core::IFilter f;
  EXPECT_TRUE(f.IsEmpty());
  for (int id : {0, ID::GROUND, ID::TRASH, ID::CHARACTER}) EXPECT_FALSE(f.IsMatch(id));
}

// Adding drops duplicates: four entries with TRASH twice become three. That is why a single
// removal is enough to stop TRASH matching. Storing both copies would leave one behind after a
// removal that erased a single entry.
TEST(Filter, DuplicateAddThenOneRemoveLeavesItAbsent) {
  static const int kList[] = {ID::GROUND, ID::TRASH, ID::TRASH, ID::BED};
  Core::IFilter f;
  f.AddInteractors(kList);
  EXPECT_EQ(f.interactors().size(), 3u);
  f.RemoveInteractors({ID::TRASH});
  EXPECT_FALSE(f.IsMatch(ID::TRASH));
  EXPECT_TRUE(f.IsMatch(ID::GROUND));
  EXPECT_TRUE(f.IsMatch(ID::BED));
  f.RemoveInteractors({ID::TRASH, ID::CHAIR});  // absent values are ignored
  EXPECT_EQ(f.interactors().size(), 2u);
}

TEST(Filter, AccumulatesAlongTheChainAndResets) {
  // A base kind's list, then a subclass adding its own and taking one out.
  static const std::vector<int> kBase = {ID::GROUND, ID::WALL, ID::TRASH};
  static const std::vector<int> kDerived = {ID::BASKET, ID::WALL};
  Core::IFilter f;
  f.AddInteractors(kBase);
  f.AddInteractors(kDerived);
  f.RemoveInteractors({ID::TRASH});
  // Order is that of first arrival. WALL occurs in both lists and keeps its place from the base
  // list, BASKET is appended, and removing TRASH closes the gap.
  EXPECT_EQ(f.interactors(), (std::vector<int>{ID::GROUND, ID::WALL, ID::BASKET}));
  // This holds whatever the filter contains, since both names are the number 1002. A filter cannot
  // admit one and refuse the other.
  EXPECT_TRUE(f.IsMatch(ID::HAIRSPRAY) == f.IsMatch(ID::PALETTE));
  f.Reset();
  EXPECT_TRUE(f.IsEmpty());
}

// --- curves ------------------------------------------------------------------

TEST(Easing, EveryCurveStartsAndEndsOnItsEndPoints) {
  const char* names[] = {"Linear", "Spring", "EaseInQuad", "EaseOutQuad", "EaseInOutQuad", "EaseInCubic",
                         "EaseOutCubic", "EaseInOutCubic", "EaseInQuart", "EaseOutQuart", "EaseInOutQuart",
                         "EaseInQuint", "EaseOutQuint", "EaseInOutQuint", "EaseInSine", "EaseOutSine",
                         "EaseInOutSine", "EaseInExpo", "EaseOutExpo", "EaseInOutExpo", "EaseInCirc",
                         "EaseOutCirc", "EaseInOutCirc", "EaseInBounce", "EaseOutBounce", "EaseInOutBounce",
                         "EaseInBack", "EaseOutBack", "EaseInOutBack", "EaseInElastic", "EaseOutElastic",
                         "EaseInOutElastic"};
  for (const char* n : names) {
    Core::EasingFunction f = Core::Easing::Find(n);
    // The assertion stops the test before a null function pointer could be called. The end points
    // 2 and 5 are used in place of 0 and 1 so that a curve which forgets to add the start or scale
    // by the distance is caught.
    ASSERT_NE(f, nullptr) << n;
    EXPECT_NEAR(f(2.0f, 5.0f, 0.0f), 2.0f, 1e-5f) << n;
    EXPECT_NEAR(f(2.0f, 5.0f, 1.0f), 5.0f, 1e-5f) << n;
    EXPECT_STREQ(Core::Easing::NameOf(f), n);
  }
  // Lookup ignores letter case, unlike TryParse above, and an unknown name gives null with no
  // default curve put in its place.
  EXPECT_EQ(Core::Easing::Find("easeoutbounce"), &Core::Easing::EaseOutBounce);
  EXPECT_EQ(Core::Easing::Find("Wobble"), nullptr);
  // The bounce first touches the ground at 1 / 2.75.
  EXPECT_NEAR(Core::Easing::EaseOutBounce(0, 1, Core::LerpFunction::kGroundHitProgress), 1.0f, 1e-5f);
  // Worked through: 10 * (1 - (1 - 0.5)^2) = 7.5, so the ease-out is past the middle at half time.
  EXPECT_NEAR(Core::Easing::EaseOutQuad(0, 10, 0.5f), 7.5f, 1e-5f);
}

TEST(LerpFunction, FactoriesFillTheRecord) {
  auto f = Core::LerpFunction::GetLerpFunction(Core::Easing::EaseInQuad, 0.08f, 0.5f);
  EXPECT_EQ(f.function, &Core::Easing::EaseInQuad);
  EXPECT_FLOAT_EQ(f.step, 0.08f);
  ASSERT_TRUE(f.wait.has_value());
  EXPECT_FLOAT_EQ(*f.wait, 0.5f);
  EXPECT_FALSE(f.OnFinish);
  EXPECT_FALSE(f.playGroundHitSound);

  auto g = Core::LerpFunction::GetGroundHitFunction();
  EXPECT_EQ(g.function, &Core::Easing::EaseOutBounce);
  EXPECT_FLOAT_EQ(g.step, 0.03f);
  EXPECT_FALSE(g.wait.has_value());
  EXPECT_TRUE(g.playGroundHitSound);
}

// Progress is clamped before the curve is applied. Without that, the cubic at -0.5 would give 1 +
// 2 * (1 - 1.5^3) = -3.75, well outside the range. The upper clamp matters in ordinary use because
// the last step of a plan usually overshoots 1, and the object must still stop exactly on its
// target.
TEST(LerpFunction, EvaluateClampsProgressToTheEndPoints) {
  auto f = Core::LerpFunction::GetLerpFunction(Core::Easing::EaseOutCubic, 0.1f);
  EXPECT_FLOAT_EQ(f.Evaluate(1.0f, 3.0f, -0.5f), 1.0f);
  EXPECT_FLOAT_EQ(f.Evaluate(1.0f, 3.0f, 1.02f), 3.0f);
  const engine::Vector3 end = f.Evaluate(engine::Vector3(0, 0, 0), engine::Vector3(4, -2, 1), 1.7f);
  EXPECT_EQ(end, engine::Vector3(4, -2, 1));
}

// Progress is a running sum that starts at 0 and ends with the first value that reaches 1, so ten
// steps of 0.1 give eleven positions. Counting steps as 1 / step would lose the starting position.
TEST(LerpFunction, StepOfOneTenthTakesElevenPositions) {
  const auto plan = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, 0.1f).Plan();
  ASSERT_EQ(plan.size(), 11u);
  EXPECT_FLOAT_EQ(plan[0].progress, 0.0f);
  EXPECT_LT(plan[9].progress, 1.0f);
  EXPECT_GT(plan[10].progress, 1.0f);  // single-precision sum just above 1
  EXPECT_TRUE(plan[10].last);
  for (const auto& s : plan) EXPECT_FALSE(s.landing);
}

TEST(LerpFunction, GroundHitBouncesOverThirtyFiveFrames) {
  const auto g = Core::LerpFunction::GetGroundHitFunction();
  const auto plan = g.Plan();
  // 33 * 0.03 is 0.99, still short of 1, so the plan runs to 34 * 0.03 = 1.02. With the start
  // included that makes 35 entries.
  ASSERT_EQ(plan.size(), 35u);
  EXPECT_NEAR(plan.back().progress, 1.02f, 1e-4f);
  int landings = 0;
  for (size_t i = 0; i < plan.size(); ++i) {
    if (!plan[i].landing) continue;
    ++landings;
    // The landing is the first step past 1 / 2.75, about 0.364: step 12 is at 0.36 and step 13 at
    // 0.39. It is flagged once, although later steps are past that point too, so the sound plays
    // once.
    EXPECT_EQ(i, 13u);
    EXPECT_NEAR(plan[i].progress, 0.39f, 1e-4f);
  }
  EXPECT_EQ(landings, 1);
  // Duration counts the gaps between positions, 34 for 35 positions. With no wait set, each gap
  // lasts one frame.
  EXPECT_NEAR(g.Duration(1.0f / 60.0f), 34.0f / 60.0f, 1e-4f);
}

TEST(LerpFunction, LandingOnTheFinalStepEndsOneStepLater) {
  struct Case {
    float step;
    bool landing;
    std::vector<float> progress;
  };
  const Case cases[] = {
      {1.5f, false, {0.0f, 1.5f}},
      {1.5f, true, {0.0f, 1.5f, 3.0f}},  // 1.5 plays the sound, so 3.0 ends it
      {0.7f, true, {0.0f, 0.7f, 1.4f}},
  };
  for (const auto& c : cases) {
    auto f = Core::LerpFunction::GetLerpFunction(Core::Easing::EaseOutBounce, c.step);
    f.playGroundHitSound = c.landing;
    const auto plan = f.Plan();
    ASSERT_EQ(plan.size(), c.progress.size()) << c.step << " " << c.landing;
    for (size_t i = 0; i < plan.size(); ++i) EXPECT_FLOAT_EQ(plan[i].progress, c.progress[i]);
    // Entry 1 is past the ground-hit point in each row, so whether it is marked as a landing
    // depends on the flag alone.
    EXPECT_EQ(plan[1].landing, c.landing);
    EXPECT_TRUE(plan.back().last);
  }
}

TEST(LerpFunction, StepThatWouldNeverFinishIsReplaced) {
  // None of these steps can bring a running sum up to 1. NaN has its own place in the list because
  // it compares false with everything, so a plain test for step <= 0 would let it through.
  for (float bad : {0.0f, -0.1f, std::nanf("")}) {
    engine::LogCapture log;
    auto f = Core::LerpFunction::GetLerpFunction(nullptr, bad, -2.0f);
    EXPECT_EQ(f.function, &Core::Easing::Linear);
    EXPECT_FLOAT_EQ(f.step, 1.0f);
    EXPECT_FALSE(f.wait.has_value());
    // The replacement step of 1 gives the positions 0 and 1, hence two. A null curve becomes
    // Linear and a negative wait becomes no wait at all.
    EXPECT_EQ(f.StepCount(), 2);
    EXPECT_TRUE(log.Contains("LerpFunction"));
  }
  Core::LerpFunction raw;  // a field set by hand is guarded the same way
  raw.step = 0;
  EXPECT_EQ(raw.StepCount(), 2);
}

class LerpFunctionTimed : public EngineTest {};

// A move driven the way object moves drive a record: one placement per step,
// the record's own wait in between.
engine::Routine Drive(Core::LerpFunction f, std::vector<float>* times) {
  // The record is a by-value parameter, so the coroutine keeps its own copy while suspended. The
  // times vector is only pointed to and has to outlive the routine.
  for (const auto& s : f.Plan()) {
    times->push_back(engine::Time::time());
    // Returning before the wait means that eleven positions cost ten waits, which is what Duration
    // counts.
    if (s.last) co_return;
    co_await f.Wait();
  }
}

TEST_F(LerpFunctionTimed, WaitSetsTheSpeed) {
  struct Case {
    std::optional<float> wait;
    float expectedDuration;
  };
  // Ten gaps of one frame take 10 / 60 s, and ten gaps of 0.25 s take 2.5 s. The 200 frames
  // stepped below are about 3.3 s, long enough for the slower row to finish.
  const Case cases[] = {{std::nullopt, 10.0f / 60.0f}, {0.25f, 2.5f}};
  for (const auto& c : cases) {
    engine::World::Get().Reset();
    auto f = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, 0.1f, c.wait);
    std::vector<float> times;
    engine::Routines::Start(Drive(f, &times));
    testing_support::StepFrames(200);
    ASSERT_EQ(times.size(), 11u);
    // The measured time may be off by one frame because a wait can end only on a frame boundary.
    // The computed duration has no such slack.
    EXPECT_NEAR(times.back() - times.front(), c.expectedDuration, 1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(f.Duration(1.0f / 60.0f), c.expectedDuration, 1e-4f);
  }
}

}  // namespace
