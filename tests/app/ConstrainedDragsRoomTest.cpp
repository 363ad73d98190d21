// The playground's wall toys, worked by a finger: the slider and the lever
// slide along their tracks and read 0 to 1, the lever speeds up its bubbles,
// the crank turns between 0 and 45 degrees.
#include <gtest/gtest.h>

#include <cmath>

#include "PropRoomFixture.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "props/mechanics/ClampedDraggableObject.h"
#include "props/mechanics/ClampedRotatingObject.h"
#include "props/mechanics/DragLamp.h"

using engine::Vector2;
using engine::Vector3;
using Game::ClampedDraggableObject;

namespace {

struct HandleCase {
  const char* name;
  const char* knob;
  const char* endMarker;
  float share;        // of the track the finger travels, along the free axis
  bool equalMarkers;  // the end marker moved onto the start marker
  float expected;
};

class ConstrainedDragsRoomTest : public PropRoomTest, public testing::WithParamInterface<HandleCase> {};

TEST_P(ConstrainedDragsRoomTest, AHandleLetGoStaysOnItsTrackAndReadsWhereItIs) {
  const HandleCase& c = GetParam();
  Open("Mansion02");
  auto* knob = Get<ClampedDraggableObject>(c.knob);
  ASSERT_NE(knob, nullptr);
  ASSERT_NE(knob->minTransform.get(), nullptr);
  const bool vertical = knob->dragDirection == ClampedDraggableObject::DragDirection::Vertical;
  if (c.equalMarkers) Part(c.endMarker)->SetPosition(knob->minTransform->position());
  const Vector3 start = knob->Position();
  const Vector3 a = knob->minTransform->position(), b = Part(c.endMarker)->position();
  // The finger goes along the track and just as far off it, slowly.
  const Vector2 along = vertical ? Vector2{0, b.y - a.y} : Vector2{b.x - a.x, 0};
  const Vector2 off = vertical ? Vector2{1.5f, 0} : Vector2{0, -1.5f};
  const Vector2 track = c.equalMarkers ? (vertical ? Vector2{0, 2} : Vector2{2, 0}) : along;
  const Vector2 move = track * c.share + off;
  constexpr int kFrames = 30;
  float furthestOff = 0;
  Push(Flat(start), move * (1.0f / kFrames), kFrames, 90, true, [&] {
    const Vector3 p = knob->Position();
    furthestOff = std::max(furthestOff, vertical ? std::fabs(p.x - start.x) : std::fabs(p.y - start.y));
    EXPECT_NEAR(p.z, start.z, 1e-4f) << "the handle keeps its depth while held";
  });
  EXPECT_EQ(furthestOff, 0.0f) << "only the free axis moves";
  EXPECT_NEAR(knob->Value(), c.expected, 0.02f);
  const Vector3 released = knob->Position();
  Seconds(1);
  ExpectNear(knob->Position(), released);
  EXPECT_NEAR(knob->Value(), c.expected, 0.02f) << "it stays where it was let go";
  if (c.equalMarkers) {
    EXPECT_NEAR(vertical ? released.y : released.x, vertical ? a.y : a.x, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Playground, ConstrainedDragsRoomTest,
    testing::Values(HandleCase{"SliderHalfWay", "SliderKnob", "SliderEnd", 0.5f, false, 0.5f},
                    HandleCase{"SliderPastTheEnd", "SliderKnob", "SliderEnd", 1.6f, false, 1.0f},
                    HandleCase{"LeverHalfWay", "LeverKnob", "LeverTop", 0.5f, false, 0.5f},
                    HandleCase{"SliderOnEqualMarkers", "SliderKnob", "SliderEnd", 0.5f, true, 0.0f}),
    [](const testing::TestParamInfo<HandleCase>& i) { return std::string(i.param.name); });

class PlaygroundToysTest : public PropRoomTest {};

TEST_F(PlaygroundToysTest, AHandleIsBackWhereItWasLeftWhenTheRoomOpensAgain) {
  Open("Mansion02");
  auto* knob = Get<ClampedDraggableObject>("SliderKnob");
  ASSERT_NE(knob, nullptr);
  const Vector3 start = knob->Position();
  const float track = knob->maxTransform->position().x - knob->minTransform->position().x;
  Push(Flat(start), {track * 0.5f / 30, 0}, 30, 90);
  ASSERT_NEAR(knob->Value(), 0.5f, 0.02f);
  const float left = knob->Value();
  LeaveToTown();
  Restart();
  Open("Mansion02");
  knob = Get<ClampedDraggableObject>("SliderKnob");
  ASSERT_NE(knob, nullptr);
  EXPECT_NEAR(knob->Value(), left, 1e-3f);
  EXPECT_NEAR(knob->Position().y, start.y, 1e-4f);
  EXPECT_NEAR(knob->Position().z, start.z, 1e-4f);
}

TEST_F(PlaygroundToysTest, TheLeverRunsItsBubblesFromOnceToFiveTimesAsFast) {
  Open("Mansion02");
  auto* knob = Get<ClampedDraggableObject>("LeverKnob");
  auto* bubbles = Get<engine::ParticleSystem>("Bubbles");
  ASSERT_NE(knob, nullptr);
  ASSERT_NE(bubbles, nullptr);
  const float travel = knob->maxTransform->position().y - knob->minTransform->position().y;
  Push(Flat(knob->Position()), {0, travel * 1.5f / 30}, 30, 90);
  EXPECT_FLOAT_EQ(knob->Value(), 1.0f);
  EXPECT_FLOAT_EQ(bubbles->simulationSpeed, 5.0f);
  Push(Flat(knob->Position()), {0, -travel * 1.5f / 30}, 30, 90);
  EXPECT_FLOAT_EQ(knob->Value(), 0.0f);
  EXPECT_FLOAT_EQ(bubbles->simulationSpeed, 1.0f);
}

TEST_F(PlaygroundToysTest, TheCrankTurnsOnlyBetweenZeroAndFortyFiveDegrees) {
  Open("Mansion02");
  auto* crank = Get<Game::ClampedRotatingObject>("Crank");
  ASSERT_NE(crank, nullptr);
  const Vector3 c = crank->Position();
  float lowest = 1e9f, highest = -1e9f;
  auto watch = [&] {
    lowest = std::min(lowest, crank->angle);
    highest = std::max(highest, crank->angle);
    float z = crank->transform()->localEulerAngles().z;
    if (z > 180) z -= 360;
    EXPECT_NEAR(z, crank->angle, 1e-2f) << "the crank shows its angle";
  };
  // Round and round one way, then back the other way, twice over: past
  // either limit the turning piles up nothing.
  const Vector2 from{c.x + 0.5f, c.y};
  for (int round = 0; round < 2; ++round) {
    Push(from, {-0.12f, -0.1f}, 25, 0, true, watch);
    EXPECT_FLOAT_EQ(crank->angle, Game::ClampedRotatingObject::kMaxAngle);
    Push(from, {0.12f, 0.1f}, 25, 0, true, watch);
    EXPECT_FLOAT_EQ(crank->angle, Game::ClampedRotatingObject::kMinAngle);
  }
  EXPECT_GE(lowest, 0.0f);
  EXPECT_LE(highest, 45.0f);
  ExpectNear(crank->Position(), c);
}

TEST_F(PlaygroundToysTest, TheLampFollowsTheFingerOnItsChainAndSwingsBackWhenLetGo) {
  Open("Mansion02");
  auto* lamp = Get<Game::DragLamp>("DragLamp");
  ASSERT_NE(lamp, nullptr);
  ASSERT_NE(lamp->rb.get(), nullptr);
  auto* joint = lamp->GetComponent<engine::DistanceJoint2D>();
  ASSERT_NE(joint, nullptr);
  const Vector2 hung = lamp->rb->position();
  bool heldLoose = false;
  const Vector2 at = Push(hung, {0.03f, 0.01f}, 30, 0, false, [&] {
    heldLoose = lamp->dragging && !lamp->allRigidbody2Ds.front()->isKinematic() && lamp->rb->gravityScale() == 0;
  });
  EXPECT_TRUE(heldLoose) << "pressed, the chain comes loose";
  EXPECT_GT(lamp->rb->position().x, hung.x + 0.3f) << "the lamp goes with the finger";
  const Vector2 s = ScreenOf(at);
  Run({{{"up", {s.x, s.y}}, {"id", 0}}});
  Seconds(4);
  EXPECT_FALSE(lamp->dragging);
  for (auto& link : lamp->allRigidbody2Ds) EXPECT_TRUE(link->isKinematic()) << "the chain stays where it is";
  EXPECT_FLOAT_EQ(lamp->rb->gravityScale(), 1.0f);
  EXPECT_NEAR((lamp->rb->position() - joint->OtherEnd()).magnitude(), joint->distance, 0.02f)
      << "it hangs on its chain";
  EXPECT_LT(lamp->rb->position().y, joint->OtherEnd().y) << "below its chain";
}

}  // namespace
