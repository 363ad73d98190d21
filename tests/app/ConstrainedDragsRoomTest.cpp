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
#include "props/mechanics/IOJailDoor.h"
#include "props/mechanics/IORotateOnDrag.h"
#include "props/mechanics/RotateTowardsPoint.h"
#include "props/mechanics/RotatingWheel.h"
#include "core/IOScrollingObject.h"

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

class PlaygroundToysTest : public PropRoomTest {
 protected:
  // The same turn in (-180, 180] degrees.
  static float Wrapped(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    return degrees;
  }
  // Slides the view until `x` is in the middle (or as near as the room lets it).
  void LookAt(float x) {
    Room()->scrollingListner->ChangeCameraPosition(x);
    Seconds(2);
  }
  // A finger round `centre` at `radius`, from angle `from` through `radians`
  // (positive anticlockwise) in `steps` moves.
  void TurnRound(Vector3 centre, float radius, float from, float radians, int steps) {
    auto at = [&](float a) {
      const Vector2 s = ScreenOf(Vector2{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
      return nlohmann::json::array({s.x, s.y});
    };
    Run({{{"down", at(from)}, {"id", 0}}});
    for (int i = 1; i <= steps; ++i) Run({{{"move", at(from + radians * i / steps)}, {"id", 0}}});
    Run({{{"up", at(from + radians)}, {"id", 0}}});
  }
};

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

TEST_F(PlaygroundToysTest, TurningTheWheelRaisesTheJailDoorAndTurningItBackLetsItDown) {
  Open("Mansion02");
  auto* wheel = Get<Game::RotatingWheel>("JailWheel");
  auto* door = Get<Game::IOJailDoor>("JailDoor");
  ASSERT_NE(wheel, nullptr);
  ASSERT_NE(door, nullptr);
  ASSERT_EQ(door->rotatingWheel.get(), wheel);
  LookAt(door->Position().x);
  const Vector3 c = wheel->Position();
  const float down = door->LocalPosition().y;
  ASSERT_GT(door->upYPosition, down + 1);
  const float wheelAngle = wheel->transform()->localEulerAngles().z;

  // Shut, it will not turn the closing way.
  TurnRound(c, 0.6f, 0, -2.0f, 20);
  Seconds(1);
  EXPECT_NEAR(wheel->transform()->localEulerAngles().z, wheelAngle, 1e-3f);
  EXPECT_NEAR(door->LocalPosition().y, down, 1e-3f);

  // A little anticlockwise lifts it a little: a quarter unit per radian.
  TurnRound(c, 0.6f, 0, 2.0f, 20);
  Seconds(1);
  EXPECT_NEAR(door->LocalPosition().y, down + 2.0f * door->moveSpeed, 0.02f);

  // Round and round: up to its top and no further.
  for (int i = 0; i < 3; ++i) TurnRound(c, 0.6f, 0, 4.0f, 40);
  Seconds(1);
  EXPECT_NEAR(door->LocalPosition().y, door->upYPosition, 0.02f);
  EXPECT_EQ(wheel->canRotate, Game::RotatingWheel::RotateDirection::Clockwise);

  // Back the other way, it comes down to where it started and stops there.
  for (int i = 0; i < 4; ++i) TurnRound(c, 0.6f, 0, -4.0f, 40);
  Seconds(1);
  EXPECT_NEAR(door->LocalPosition().y, down, 0.02f);
  EXPECT_EQ(wheel->canRotate, Game::RotatingWheel::RotateDirection::AntiClockwise);
  ExpectNear(wheel->Position(), c);
}

TEST_F(PlaygroundToysTest, ThePinwheelSpinsOnlyWhileCarriedTheWayItIsCarried) {
  Open("Mansion02");
  Game::IORotateOnDrag* toy = nullptr;
  for (auto& [key, o] : Room()->iObjects)
    if (auto* t = dynamic_cast<Game::IORotateOnDrag*>(o)) toy = t;
  ASSERT_NE(toy, nullptr);
  ASSERT_NE(toy->rotatingObject.get(), nullptr);
  engine::Transform* blades = toy->rotatingObject.get();
  auto angle = [&] { return blades->localEulerAngles().z; };
  // A turn in (-180, 180] degrees since `before`.
  auto turned = [&](float before) { return Wrapped(angle() - before); };
  // Held, carried right, then left back to where it was taken, and let go
  // there; the first moves lift it into the hand.
  const Vector2 from = Flat(toy->Position()) + Vector2{0, 0.2f};
  auto to = [&](Vector2 w) {
    const Vector2 p = ScreenOf(w);
    return nlohmann::json::array({p.x, p.y});
  };
  Run({{{"down", to(from)}, {"id", 0}}});
  for (int i = 1; i <= 5; ++i) Run({{{"move", to(from)}, {"id", 0}}});
  Vector2 p = from;
  for (const float dx : {0.08f, -0.08f}) {
    float last = angle(), spun = 0;
    for (int i = 0; i < 20; ++i) {
      p = p + Vector2{dx, 0};
      Run({{{"move", to(p)}, {"id", 0}}});
      spun += turned(last);
      last = angle();
    }
    // Rightward it rolls clockwise, leftward anticlockwise.
    EXPECT_GT(dx > 0 ? -spun : spun, 45.0f) << "carried by " << dx << " a frame";
  }
  Run({{{"up", to(p)}, {"id", 0}}});
  Seconds(2);
  const float rest = angle();
  Seconds(1);
  EXPECT_NEAR(turned(rest), 0, 1e-3f) << "put down, it is still";
}

TEST_F(PlaygroundToysTest, TheTelescopeTurnsToFollowTheLamp) {
  Open("Mansion02");
  auto* tube = Get<Game::RotateTowardsPoint>("TelescopeTube");
  auto* lamp = Get<Game::DragLamp>("DragLamp");
  ASSERT_NE(tube, nullptr);
  ASSERT_NE(lamp, nullptr);
  ASSERT_EQ(tube->target.get(), lamp->transform());
  // The turn still left from its x axis to the lamp.
  auto offAim = [&] {
    const Vector3 p = tube->transform()->position(), t = lamp->transform()->position();
    return Wrapped(std::atan2(t.y - p.y, t.x - p.x) * engine::Mathf::Rad2Deg - tube->transform()->eulerAngles().z);
  };
  Seconds(2);
  EXPECT_NEAR(offAim(), 0, 1.0f) << "it looks at the hanging lamp";
  // Swung off to the right and held there.
  const Vector2 at = Push(lamp->rb->position(), {0.05f, -0.01f}, 30, 120, false);
  EXPECT_NEAR(offAim(), 0, 1.0f) << "it follows the lamp";
  const Vector2 s = ScreenOf(at);
  Run({{{"up", {s.x, s.y}}, {"id", 0}}});
}

}  // namespace
