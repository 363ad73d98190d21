// The playground's toy cars and trolley, pushed by a finger: a flicked car
// coasts on, no faster than 25 units a second, and stops short of the
// room's edge; it turns round only for a clear push; it keeps its facing
// through a restart and refuses a facing that would squash it. The trolley
// keeps its height and its collider inside the room.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PropRoomFixture.h"
#include "core/IOScrollingObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "props/IOToyCar.h"
#include "props/mechanics/IOTrolley.h"

using engine::Vector2;
using engine::Vector3;
using Game::IOToyCar;

namespace {

class ToyCarRoomTest : public PropRoomTest {
 protected:
  // The cars of the room, left to right.
  std::vector<IOToyCar*> Cars() const {
    std::vector<IOToyCar*> cars;
    for (auto& [key, o] : Room()->iObjects)
      if (auto* car = dynamic_cast<IOToyCar*>(o)) cars.push_back(car);
    std::sort(cars.begin(), cars.end(), [](IOToyCar* a, IOToyCar* b) { return a->Position().x < b->Position().x; });
    return cars;
  }
};

TEST_F(ToyCarRoomTest, AFlickedCarCoastsAtMostTwentyFiveUnitsASecondAndStopsShortOfTheEdge) {
  Open("Mansion02");
  std::vector<IOToyCar*> cars = Cars();
  ASSERT_EQ(cars.size(), 2u);
  IOToyCar* car = cars[0];
  // From the right of the first screen, a quick flick to the left, toward
  // the playground's near edge, well over the top speed.
  const Vector3 start = car->Position();
  car->transform()->SetPosition({8.0f, start.y, start.z});
  Frames(2);
  Push(Flat(car->Position()), {-1.0f, 0}, 10);
  EXPECT_TRUE(car->moveVehicle) << "the ground took it";
  // Capped at the top speed, and one frame of friction since.
  EXPECT_FLOAT_EQ(car->dragVelocity, -IOToyCar::kMaxSpeed * (1 - car->friction));
  EXPECT_FLOAT_EQ(car->LocalScale().x, -1.0f) << "facing left";
  const float dt = engine::Time::deltaTime();
  float x = car->Position().x, fastest = 0;
  const float y = car->Position().y;
  for (int i = 0; i < 600 && std::fabs(car->dragVelocity) > IOToyCar::kStopSpeed; ++i) {
    Frames(1);
    fastest = std::max(fastest, (x - car->Position().x) / dt);
    x = car->Position().x;
  }
  EXPECT_GT(fastest, 20.0f);
  EXPECT_LE(fastest, IOToyCar::kMaxSpeed + 1e-3f);
  const float roomLeft = Room()->scrollingListner->Left();
  EXPECT_NEAR(car->Left(), roomLeft + IOToyCar::kEdgeMargin, 1e-3f);
  EXPECT_FLOAT_EQ(car->Position().y, y) << "it rolls along the floor";

  // Let go without moving: no coasting at all.
  const Vector3 still = cars[1]->Position();
  Push(Flat(still), {0, 0}, 1);
  EXPECT_FLOAT_EQ(cars[1]->dragVelocity, 0.0f);
  Seconds(1);
  EXPECT_NEAR(cars[1]->Position().x, still.x, 1e-3f);
}

struct TurnCase {
  const char* name;
  float step;  // units per frame, to the left
  bool turns;
};

class ToyCarTurnTest : public ToyCarRoomTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(ToyCarTurnTest, ACarTurnsRoundOnlyForAClearPush) {
  Open("Mansion02");
  IOToyCar* car = Cars().at(1);
  ASSERT_FLOAT_EQ(car->LocalScale().x, 1.0f);
  // Checked before letting go: the coasting and the ground's corrections
  // may turn it again afterwards.
  const Vector2 at = Push(Flat(car->Position()), {-GetParam().step, 0}, 20, 0, false);
  EXPECT_FLOAT_EQ(car->LocalScale().x, GetParam().turns ? -1.0f : 1.0f);
  const Vector2 s = ScreenOf(at);
  Run({{{"up", {s.x, s.y}}, {"id", 0}}});
}

INSTANTIATE_TEST_SUITE_P(Playground, ToyCarTurnTest,
                         testing::Values(TurnCase{"SevenHundredthsAFrame", 0.07f, false},
                                         TurnCase{"EightHundredthsAFrame", 0.08f, true}),
                         [](const testing::TestParamInfo<TurnCase>& i) { return std::string(i.param.name); });

TEST_F(ToyCarRoomTest, ACarKeepsItsFacingThroughARestartAndRefusesOneThatSquashesIt) {
  Open("Mansion02");
  IOToyCar* car = Cars().at(1);
  Push(Flat(car->Position()), {-0.1f, 0}, 15);
  Seconds(2);
  ASSERT_FLOAT_EQ(car->LocalScale().x, -1.0f);
  const float x = car->Position().x;
  LeaveToTown();
  Restart();
  Open("Mansion02");
  car = nullptr;
  for (IOToyCar* c : Cars())
    if (std::fabs(c->Position().x - x) < 1e-3f) car = c;
  ASSERT_NE(car, nullptr);
  EXPECT_FLOAT_EQ(car->LocalScale().x, -1.0f);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const nlohmann::json refused[] = {{0.0, 1.0, 1.0}, {nan, 1.0, 1.0}, {-1.0, 0.0, 1.0}, {-1.0, 1.0}, "left", nullptr};
  for (const nlohmann::json& direction : refused) {
    SCOPED_TRACE(direction.dump());
    car->FromJSON({{"direction", direction}});
    ExpectNear(car->LocalScale(), {-1, 1, 1});
  }
  car->FromJSON({{"direction", {1.0, 1.0, 1.0}}});
  ExpectNear(car->LocalScale(), {1, 1, 1});
}

TEST_F(ToyCarRoomTest, TheTrolleyKeepsItsHeightAndStopsWithItsEdgeOnTheRoomsEdge) {
  Open("Mansion02");
  auto* trolley = dynamic_cast<Game::IOTrolley*>(Named("Trolley"));
  ASSERT_NE(trolley, nullptr);
  const Vector3 start = trolley->Position();
  // Up and to the left, far past the room's left edge.
  Push(Flat(start), {-0.4f, 0.1f}, 40, 60, true, [&] {
    EXPECT_FLOAT_EQ(trolley->Position().y, start.y);
  });
  const float roomLeft = Room()->GetComponent<engine::BoxCollider2D>()->bounds().min().x;
  EXPECT_NEAR(trolley->Left(), roomLeft, 1e-3f);
  const Vector3 released = trolley->Position();
  Seconds(1);
  ExpectNear(trolley->Position(), released);
  EXPECT_EQ(trolley->transform()->parent(), Room()->transform()) << "never dropped onto anything";
}

}  // namespace
