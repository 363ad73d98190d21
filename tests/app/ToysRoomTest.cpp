// The toys of the shipped rooms, played by screen pointers: the drone flown
// with its joystick, the dustbin and its lid, the balloons.
#include <gtest/gtest.h>

#include <cmath>

#include "PropRoomFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "objects/DroneController.h"
#include "objects/DroneJoystick.h"
#include "objects/IOBalloon.h"
#include "objects/IODrone.h"
#include "objects/IODustbin.h"
#include "objects/IOMagnifyingGlass.h"

namespace {

// Drives the toys of two opened rooms through scripted finger presses, moves and releases, then
// checks where they end up, what holds them and which state they report. Each test opens its room,
// finds toys by name, plays the steps and lets frames pass before it looks again. HoldStick leaves
// finger 1 pressed, so ReleaseStick must follow before the stick is held anew; the drags written
// out in the tests use finger 0. The drone, its controller and the joystick are checked together:
// a tap starts or lands a drone, and the controller follows with its current drone and the sliding
// panel.
class ToysRoomTest : public PropRoomTest {
 protected:
  // Null both when no object has the name and when it is of another type, so callers assert before
  // use.
  Game::IODrone* Drone() const { return dynamic_cast<Game::IODrone*>(Named("Drone")); }
  Game::DroneController* Controller() const {
    return dynamic_cast<Game::DroneController*>(Room()->droneController.get());
  }
  // A finger on the joystick, `dx`, `dy` stick radii off its centre.
  void HoldStick(float dx, float dy) {
    float x = 0, y = 0;
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("Stick", x, y));
    // The handle range is scaled from a 720-high layout to the real screen: at a height of 1440
    // one radius is twice handleRange in pixels. The controller and its joystick must exist by
    // now.
    const float radius = Controller()->joystick->handleRange * engine::Screen::height() / 720.0f;
    Run({{{"down", {x, y}}, {"id", 1}}, {{"move", {x + dx * radius, y + dy * radius}}, {"id", 1}}});
  }
  void ReleaseStick() {
    float x = 0, y = 0;
    // The stick's place is looked up afresh, so the finger lifts where the stick is now. A failed
    // assertion here ends just this helper, not the test.
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("Stick", x, y));
    Run({{{"up", {x, y}}, {"id", 1}}});
  }
  // A tap where the drone is now.
  void TapDrone(Game::IODrone* d) {
    // The position is read at the moment of the tap, since a flying drone moves between calls.
    const engine::Vector2 at = ScreenOf(d->Position());
    TapScreen(at);
  }
};

TEST_F(ToysRoomTest, TheJoystickFliesTheDroneAtItsSpeedAndTiltWithinItsHeightBand) {
  Open("ModernHome01");
  Game::IODrone* drone = Drone();
  ASSERT_NE(drone, nullptr);
  ASSERT_NE(Controller(), nullptr) << "the first drone makes the room's joystick";
  TapObject("Drone");
  ASSERT_TRUE(drone->isFlying);
  Seconds(1);
  EXPECT_NEAR(Controller()->droneControllerTransform->anchoredPosition().y, Game::DroneController::kShownY, 1.0f);

  // Fully right for half a second: 12 units a second.
  HoldStick(2, 0);
  // Taken after the stick is held, so that frames spent on pressing and moving don't count toward
  // the distance.
  const float x0 = drone->Position().x;
  float maxTilt = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    maxTilt = std::max(maxTilt, std::fabs(drone->angle));
  }
  // Assumes equal frame times: with steps of 1/60 s, 30 frames at 12 units a second give 6 units.
  EXPECT_NEAR(drone->Position().x - x0, 12.0f * 30 * engine::Time::deltaTime(), 0.05f);
  EXPECT_LE(maxTilt, Game::IODrone::kMaxTilt + 1e-4f);
  // Without this lower bound a drone that stays level would pass the limit above.
  EXPECT_GT(maxTilt, 7.0f) << "it leans into the flight";
  ReleaseStick();
  Seconds(2);
  EXPECT_NEAR(drone->angle, 0.0f, 0.1f) << "level again once the stick is let go";

  // Up and down as far as it goes: never above -1.5 nor below -10.
  HoldStick(0, 2);
  Seconds(1.5);
  EXPECT_FLOAT_EQ(drone->Position().y, Game::IODrone::kHighestY);
  EXPECT_FLOAT_EQ(drone->Position().z, Game::IODrone::kFlightDepth);
  ReleaseStick();
  HoldStick(0, -2);
  // The band from -1.5 to -10 is 8.5 units high, so the drone must sink at about 5.7 units a
  // second or faster to reach its foot in this time.
  Seconds(1.5);
  EXPECT_FLOAT_EQ(drone->Position().y, Game::IODrone::kLowestY);
  ReleaseStick();
}

TEST_F(ToysRoomTest, StartingASecondDroneLandsTheFirstAndATapLandsADroneOnce) {
  Open("ModernHome01");
  Game::IODrone* first = Drone();
  ASSERT_NE(first, nullptr);
  // The same guid makes a second drone of the same prefab, placed at its own spot so that each can
  // be tapped.
  const nlohmann::json record = {{"guid", first->PrefabGuid()}, {"pos", {3.0, -9.1, 6.4}}};
  auto* second = dynamic_cast<Game::IODrone*>(Room()->GenerateIObject(record));
  ASSERT_NE(second, nullptr);
  Frames(2);

  TapDrone(first);
  ASSERT_TRUE(first->isFlying);
  Seconds(0.5);
  TapDrone(second);
  EXPECT_TRUE(second->isFlying);
  EXPECT_FALSE(first->isFlying) << "the controller lands the drone that was flying";
  // The count shows that the landing ran once, which the flag alone could not tell.
  EXPECT_EQ(first->landings, 1);
  EXPECT_EQ(Controller()->currentDrone.get(), second);
  Seconds(1);
  EXPECT_NEAR(Controller()->droneControllerTransform->anchoredPosition().y, Game::DroneController::kShownY, 1.0f)
      << "the joystick stays up";

  // Its own tap lands it, dropped once, and the joystick slides away.
  TapDrone(second);
  EXPECT_FALSE(second->isFlying);
  EXPECT_EQ(second->landings, 1);
  EXPECT_EQ(Controller()->currentDrone.get(), nullptr);
  Seconds(1.5);
  EXPECT_NEAR(Controller()->droneControllerTransform->anchoredPosition().y, Game::DroneController::kHiddenY, 1.0f);
}

TEST_F(ToysRoomTest, TheDustbinWithItsLidOnRefusesDropsAndStaysClosedAfterLeaving) {
  Open("Clinic");
  auto* bin = dynamic_cast<Game::IODustbin*>(Named("Dustbin"));
  ASSERT_NE(bin, nullptr);
  // The bin has to start open, or the lid drag would prove nothing.
  ASSERT_FALSE(bin->isClosed);
  DragOnto("DustbinLid", "Dustbin");
  ASSERT_TRUE(bin->isClosed);
  ASSERT_EQ(Named("DustbinLid")->Parent(), bin);

  DragOnto("Teddy", "Dustbin");
  auto* teddy = dynamic_cast<Game::IOSimple*>(Named("Teddy"));
  ASSERT_NE(teddy, nullptr);
  EXPECT_FALSE(teddy->IsDumped()) << "a closed bin swallows nothing";
  EXPECT_NE(teddy->Parent(), bin);

  LeaveToTown();
  Open("Clinic");
  // Looked up again because the room was left and reopened; the pointer from the first visit must
  // not be used.
  bin = dynamic_cast<Game::IODustbin*>(Named("Dustbin"));
  ASSERT_NE(bin, nullptr);
  EXPECT_TRUE(bin->isClosed);
}

TEST_F(ToysRoomTest, ABalloonPopsWithoutEatingTheTapAndDriftsDownAWall) {
  Open("ModernHome01");
  Core::IObject* red = Named("BalloonRed");
  Game::IODrone* drone = Drone();
  ASSERT_NE(red, nullptr);
  ASSERT_NE(drone, nullptr);
  // The balloon hangs in front of the drone; a tap there pops it and still
  // starts the drone.
  const engine::Vector3 d = drone->Position();
  // Only x and y follow the drone; the balloon keeps its own depth and so stays in front.
  red->SetPosition({d.x, d.y, red->Position().z});
  Frames(1);
  TapDrone(drone);
  Frames(2);
  EXPECT_EQ(Named("BalloonRed"), nullptr) << "popped";
  EXPECT_TRUE(drone->isFlying) << "the tap went on to the drone";

  // Let go over the wall, a balloon drifts down to the floor in about 5.6 s.
  Core::IObject* blue = Named("BalloonBlue");
  ASSERT_NE(blue, nullptr);
  const engine::Vector2 from = ScreenOf(blue->Position());
  const engine::Vector2 to = ScreenOf({4.0f, -4.0f, 0.0f});
  // The balloon is held for 40 frames before the finger lifts, giving it time to come to the wall
  // point.
  Run({{{"down", {from.x, from.y}}, {"id", 0}},
       {{"move", {(from.x + to.x) / 2, (from.y + to.y) / 2}}, {"id", 0}},
       {{"move", {to.x, to.y}}, {"id", 0}},
       {{"frames", 40}},
       {{"up", {to.x, to.y}}, {"id", 0}}});
  const float released = blue->Position().y;
  int frames = 0;
  // The cap ends the loop if the drift never stops. At 60 frames a second, 5.6 s is about 336
  // frames, well below it.
  while (blue->moveCoroutine.IsRunning() && frames < 600) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 1.0f / Game::IOBalloon::kDriftStep, 3.0f);
  EXPECT_LT(blue->Position().y, released - 1.0f) << "down toward the floor";
  EXPECT_LT(blue->Bottom(), -6.5f) << "at the foot of the wall";
}

TEST_F(ToysRoomTest, TheMagnifierLensGrowsWhileHeldAndShrinksWhenLetGo) {
  Open("Clinic");
  auto* glass = dynamic_cast<Game::IOMagnifyingGlass*>(Named("MagnifyingGlass"));
  ASSERT_NE(glass, nullptr);
  engine::Transform* lens = glass->glassParent.get();
  ASSERT_NE(lens, nullptr);
  EXPECT_EQ(lens->localScale().x, 0.0f);
  const engine::Vector2 at = ScreenOf(glass->Position());
  // At 60 frames a second a third of a second is 20 frames: this hold must bring the lens past
  // half but not to full size, and the 12 frames after it complete the growth.
  Run({{{"down", {at.x, at.y}}, {"id", 0}}, {{"frames", 10}}});
  EXPECT_GT(lens->localScale().x, 0.5f);
  EXPECT_LT(lens->localScale().x, 1.0f);
  Frames(12);
  EXPECT_FLOAT_EQ(lens->localScale().x, 1.0f) << "grown in a third of a second";
  // Pulled up past the room's top, the glass stays below it.
  Run({{{"move", {at.x, static_cast<float>(engine::Screen::height()) * 1.5f}}, {"id", 0}}, {{"frames", 40}}});
  EXPECT_LE(glass->Top(), 1e-3f);
  // 19 frames at 60 a second are about 0.32 s, just over the shrinking time.
  Run({{{"up", {at.x, static_cast<float>(engine::Screen::height())}}, {"id", 0}}, {{"frames", 19}}});
  EXPECT_FLOAT_EQ(lens->localScale().x, 0.0f) << "shrunk in about 0.29 s";
}

TEST_F(ToysRoomTest, AButterflyLetGoInMidAirStaysThere) {
  Open("ModernHome01");
  Core::IObject* butterfly = Named("Butterfly");
  ASSERT_NE(butterfly, nullptr);
  const engine::Vector2 from = ScreenOf(butterfly->Position());
  Run({{{"down", {from.x, from.y}}, {"id", 0}},
       {{"move", {from.x - 60, from.y - 20}}, {"id", 0}},
       {{"move", {from.x - 120, from.y - 40}}, {"id", 0}},
       {{"frames", 40}},
       {{"up", {from.x - 120, from.y - 40}}, {"id", 0}}});
  // Read after the release, so the two seconds that follow would show any fall or drift.
  const engine::Vector3 let = butterfly->Position();
  Seconds(2);
  EXPECT_NEAR(butterfly->Position().x, let.x, 1e-3f);
  EXPECT_NEAR(butterfly->Position().y, let.y, 1e-3f);
  EXPECT_FLOAT_EQ(let.z, -2.2f) << "at its own depth";
  // A quaternion with w near 1 means almost no rotation.
  EXPECT_NEAR(butterfly->LocalRotation().w, 1.0f, 1e-3f) << "upright again";
}

}  // namespace
