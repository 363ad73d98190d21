// Walls and partitions: wall mounts stick, balls bounce, anything else falls
// to the first surface below that takes it or to the wall's foot; a
// partition pushes what is let go on it out to its side.
#include <gtest/gtest.h>

#include <string>

#include "TwoFloorRoomFixture.h"
#include "core/samples/SampleObject.h"
#include "core/surfaces/IEMainGround.h"
#include "core/surfaces/IEWall.h"
#include "core/surfaces/IEWallPartition.h"
#include "engine/physics/BoxCollider2D.h"
#include "props/mechanics/IOBall.h"

using Core::IObject;
using Core::SampleObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The wall: y -14 .. -10 at z 15, depth 5. Below it the floor (y -20 .. -14).
class Wall : public TwoFloorRoomTest {
 protected:
  Core::IEWall* TheWall() const { return Get<Core::IEWall>("Wall"); }
  static constexpr float kMountZ = 15.0f - 5.0f * 0.25f;
  static constexpr float kFootZ = 15.0f - 5.0f;
};

TEST_F(Wall, APictureSticksWhereItIsAtTheMountDepth) {
  auto* picture = Get<SampleObject>("Picture");
  // Settled when the room loaded.
  EXPECT_EQ(TheWall()->id, Core::ID::WALL);
  EXPECT_NEAR(picture->Position().z, kMountZ, 1e-5f);
  DragObjectTo(picture, {-4.0f, -11.0f});
  Settle();
  EXPECT_NEAR(picture->Position().x, -4.0f, 1e-3f);
  EXPECT_NEAR(picture->Position().y, -11.0f, 1e-3f);
  EXPECT_NEAR(picture->Position().z, kMountZ, 1e-5f);
  EXPECT_EQ(picture->transform()->parent(), room->transform());
}

TEST_F(Wall, AMountWithItsBottomAtTheWallsFootSticksOneLowerIsRefused) {
  auto* picture = Get<SampleObject>("Picture");
  Place(picture, {-5.5f, -13.5f, 0});  // bottom exactly -14
  picture->OnReleased();
  EXPECT_NEAR(picture->Position().z, kMountZ, 1e-5f);
  Place(picture, {-5.5f, -13.55f, 0});
  picture->OnReleased();
  // Only the floor, which takes what nobody took, is left.
  EXPECT_NEAR(picture->Position().z, room->mainGround->GetZOrder(picture->Bottom()), 1e-5f);
}

struct FallCase {
  const char* name;
  const char* object;
  Vector2 center;       // where it is let go on the wall
  const char* caughtBy;  // "" for the wall's foot
  float bottom;          // where it ends
};

class WallFall : public Wall, public ::testing::WithParamInterface<FallCase> {};

TEST_P(WallFall, FallsToTheFirstSurfaceBelowThatTakesItElseToTheFoot) {
  const FallCase& c = GetParam();
  auto* o = Get<IObject>(c.object);
  DragObjectTo(o, c.center);
  Settle();
  EXPECT_NEAR(o->Bottom(), c.bottom, 1e-3f);
  EXPECT_NEAR(o->Position().x, c.center.x, 1e-3f);
  if (std::string(c.caughtBy).empty()) {
    EXPECT_EQ(o->transform()->parent(), room->transform());
    EXPECT_NEAR(o->Position().z, kFootZ, 1e-5f);
  } else {
    ASSERT_NE(o->Parent(), nullptr);
    EXPECT_EQ(o->Parent()->GetName(), c.caughtBy);
    EXPECT_TRUE(log.Contains(std::string(c.object) + " handled by " + c.caughtBy));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Falls, WallFall,
    ::testing::Values(
        // The block lists counters among its targets: the counter catches it.
        FallCase{"OntoTheCounter", "Block", {-6.0f, -11.0f}, "Counter", -16.0f},
        // The jar falls past the shelf (a ground) and on to the foot.
        FallCase{"PastTheShelf", "Jar", {-1.0f, -10.45f}, "", -14.0f},
        FallCase{"OntoTheBench", "Jar", {1.2f, -10.45f}, "Bench", -16.0f},
        FallCase{"NothingBelow", "Block", {2.3f, -11.0f}, "", -14.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wall, AFloorMountHangsWithItsTopAtTheFoot) {
  auto* rug = Get<SampleObject>("Block");
  rug->isFloorMount = true;
  DragObjectTo(rug, {2.3f, -11.0f});
  Settle();
  EXPECT_NEAR(rug->Top(), -14.0f, 1e-3f);
  EXPECT_NEAR(rug->Position().z, room->mainGround->GetZOrder(-15.0f) + 10.0f, 1e-4f);
}

TEST_F(Wall, ABallBouncesOnTheWallsFootInsteadOfFalling) {
  auto* ball = Get<Game::IOBall>("Ball");
  DragObjectTo(ball, {-4.0f, -11.5f});
  EXPECT_TRUE(ball->simulate);
  EXPECT_FLOAT_EQ(ball->groundLevel, -14.0f + 0.5f);
  EXPECT_FLOAT_EQ(ball->leftLimit, Layer()->LeftLimit() - room->cameraSize.x * 0.5f + 0.5f);
  EXPECT_FLOAT_EQ(ball->rightLimit, Layer()->RightLimit() + room->cameraSize.x * 0.5f - 0.5f);
  // It falls to its floor line, comes back up, and bounces ever lower.
  bool landed = false, bounced = false;
  for (int f = 0; f < 600; ++f) {
    Frames(1);
    const float y = ball->Position().y;
    if (y <= ball->groundLevel) landed = true;
    else if (landed && y > ball->groundLevel + 0.2f) bounced = true;
  }
  EXPECT_TRUE(landed);
  EXPECT_TRUE(bounced);
  EXPECT_NEAR(ball->Position().y, ball->groundLevel, 0.2f);
  EXPECT_FLOAT_EQ(ball->Position().z, kFootZ);
}

// --- partitions on the upper floor: x -3 and 3, each 0.6 wide, y -9 .. -6 ------------

class Partition : public TwoFloorRoomTest {
 protected:
  void SetUp() override {
    TwoFloorRoomTest::SetUp();
    GoToFloor(1);
    cube = Get<SampleObject>("Cube");
    ASSERT_NE(cube, nullptr);
  }
  // The upper floor spans y -10 .. -6 with depths 6 .. 9.
  static float UpperFloorZ(float bottom) { return 6.0f + 3.0f * (bottom + 10.0f) / 4.0f; }
  SampleObject* cube = nullptr;
};

struct PushCase {
  const char* name;
  float releaseX;
  float endX;
};

class PartitionPush : public Partition, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PartitionPush, PushesAnObjectOutToTheSideItsCentreIsOn) {
  const PushCase& c = GetParam();
  DragObjectTo(cube, {c.releaseX, -7.5f});
  Settle();
  EXPECT_NEAR(cube->Position().x, c.endX, 1e-3f);
  EXPECT_NEAR(cube->Position().y, -7.5f, 1e-3f);
  // Released again where it landed: the upper floor took it.
  EXPECT_NEAR(cube->Position().z, UpperFloorZ(cube->Bottom()), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Sides, PartitionPush,
                         ::testing::Values(PushCase{"Right", -2.9f, -2.7f + 0.5f + 0.05f},
                                           PushCase{"Left", -3.1f, -3.3f - 0.5f - 0.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Partition, AnObjectRightAtItsMiddleGoesLeft) {
  Place(cube, {-3.0f, -7.5f, 0});
  cube->OnReleased();
  Settle();
  EXPECT_NEAR(cube->Position().x, -3.85f, 1e-3f);
}

TEST_F(Partition, WithNoRoomBeforeTheNeighbourItDropsAtThePartitionsFoot) {
  cube->MainCollider()->SetSize({5.5f, 1});  // would reach past the right partition
  DragObjectTo(cube, {-2.9f, -7.5f});
  Settle();
  EXPECT_NEAR(cube->Bottom(), -9.0f, 1e-3f);
  EXPECT_NEAR(cube->Position().x, -2.9f, 1e-3f);
  EXPECT_NEAR(cube->Position().z, room->mainGround->GetZOrder(-9.0f), 1e-4f);
}

TEST_F(Partition, ASlantedFaceSlidesTheObjectAlongItWithoutAnotherRelease) {
  // The right partition's right face leans from x 2.7 at y -9 to 3.5 at -6.
  DragObjectTo(cube, {3.1f, -7.5f});
  Settle();
  const float face = 2.7f + 0.8f * (1.0f / 3.0f);  // at the cube's bottom, -8
  EXPECT_NEAR(cube->Left(), face + 0.05f, 1e-3f);
  EXPECT_NEAR(cube->Position().z, room->mainGround->GetZOrder(-8.0f), 1e-4f);
}

TEST_F(Partition, ADroneIsRefusedAndGoesOnToTheNextTaker) {
  cube->id = Core::ID::DRONE;
  DragObjectTo(cube, {-2.9f, -7.5f});
  Settle();
  EXPECT_NEAR(cube->Position().x, -2.9f, 1e-3f);
  EXPECT_NEAR(cube->Position().z, UpperFloorZ(cube->Bottom()), 1e-4f);
}

TEST_F(Partition, GivesTheSlantedFacesOffsetAtAHeight) {
  auto* right = Get<Core::IEWallPartition>("PartitionRight");
  EXPECT_FLOAT_EQ(right->GetXOnSideWall(-9.0f), 0.0f);
  EXPECT_FLOAT_EQ(right->GetXOnSideWall(-7.5f), 0.4f);
  EXPECT_FLOAT_EQ(right->GetXOnSideWall(0.0f), 0.8f);  // clamped at the top
  auto* left = Get<Core::IEWallPartition>("PartitionLeft");
  EXPECT_FLOAT_EQ(left->GetXOnSideWall(-7.5f), 0.0f);  // an upright face
}

}  // namespace
