// Wall pieces of a room catching what a child lets go: a slanted side wall
// slides an object down to its rising foot line and keeps it inside the
// room at a closing edge, a wall that holds nothing lets a wall mount fall
// to its foot, and the touch-passing piece stops objects at its foot (but
// not balls) while a touch on it scrolls the room.
#include <gtest/gtest.h>

#include <string>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "core/IOScrollingObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "objects/IEWallOnly.h"
#include "objects/IOObstructTouchWall.h"
#include "objects/SideWall.h"

namespace {

class WallPieceTest : public AppShellTest {
 protected:
  void OpenHome() {
    BootToTownMap();
    Game::GameManager::LoadScene("ModernHome01", HomeConfig());
    ASSERT_TRUE(WaitScene("ModernHome01"));
    Seconds(0.5);
  }
  // A piece in front of the room's wall, its collider `size` around `at`.
  template <class T>
  T* Add(engine::Vector3 at, engine::Vector2 size) {
    engine::SceneObject* o = engine::SceneObject::Create("Piece", Room()->gameObject()->scene());
    o->transform()->SetParent(Room()->transform(), false);
    o->transform()->SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    T* piece = o->AddComponent<T>();
    return piece;
  }
  template <class T>
  void Start(T* piece) {
    piece->SetISystem(Room());
    piece->Init();
  }
  // Lets go of `o` exactly at `at` and lets every move end.
  void ReleaseAt(Core::IObject* o, engine::Vector3 at) {
    o->SetPosition(at);
    Frames(1);
    o->OnReleased();
    Seconds(1.5);
  }
};

// --- side walls --------------------------------------------------------------------------

// A side wall 4 wide and 4 tall around (0, -6): left -2, right 2, bottom -8;
// its foot line rises by 1 from x -2 to x 2.
struct SideCase {
  const char* name;
  Game::SideWall::WallDirection direction;
  bool extremeLeft, extremeRight;
  float releaseX;
  // Past a closing edge: lands between 0 and 1 inside it; else x stays.
  enum { Stays, InsideLeft, InsideRight } lands;
};

std::ostream& operator<<(std::ostream& os, const SideCase& c) { return os << c.name; }

class SideWallTest : public WallPieceTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideWallTest, AnObjectSlidesDownToTheFootLineAndStaysInsideAClosingEdge) {
  const SideCase c = GetParam();
  OpenHome();
  auto* wall = Add<Game::SideWall>({0, -6, 12}, {4, 4});
  wall->wallDirection = c.direction;
  wall->point1 = {-2, -8};
  wall->point2 = {2, -7};
  wall->isExtremeLeftWall = c.extremeLeft;
  wall->isExtremeRightWall = c.extremeRight;
  Start(wall);
  Core::IObject* teddy = Named("Teddy");
  ASSERT_NE(teddy, nullptr);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ReleaseAt(teddy, {c.releaseX, -5, teddy->Position().z});
    switch (c.lands) {
      case SideCase::Stays:
        EXPECT_NEAR(teddy->Position().x, c.releaseX, 1e-3);
        break;
      case SideCase::InsideLeft:
        EXPECT_GE(teddy->Left(), -2 - 1e-3);
        EXPECT_LE(teddy->Left(), -1 + 1e-3);
        break;
      case SideCase::InsideRight:
        EXPECT_LE(teddy->Right(), 2 + 1e-3);
        EXPECT_GE(teddy->Right(), 1 - 1e-3);
        break;
    }
    // The foot is read where it was let go: under its left edge on a
    // right-facing wall, under its right edge otherwise.
    const bool rightFacing = c.direction == Game::SideWall::WallDirection::RIGHTFACING;
    const float half = teddy->Width() / 2;
    const float edge = rightFacing ? c.releaseX - half : c.releaseX + half;
    EXPECT_NEAR(teddy->Bottom(), -8 + wall->GetYOnSideWall(edge) + Game::SideWall::kFootClearance, 0.02);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walls, SideWallTest,
    ::testing::Values(
        SideCase{"LeftFacing", Game::SideWall::WallDirection::LEFTFACING, false, false, 0.3f, SideCase::Stays},
        SideCase{"RightFacing", Game::SideWall::WallDirection::RIGHTFACING, false, false, 0.3f, SideCase::Stays},
        SideCase{"PastTheClosingLeftEdge", Game::SideWall::WallDirection::LEFTFACING, true, false, -2.2f,
                 SideCase::InsideLeft},
        SideCase{"PastTheClosingRightEdge", Game::SideWall::WallDirection::RIGHTFACING, false, true, 2.2f,
                 SideCase::InsideRight},
        SideCase{"PastAnEdgeThatDoesNotClose", Game::SideWall::WallDirection::LEFTFACING, false, true, -2.2f,
                 SideCase::Stays}));

struct FootCase {
  float x1, x2, x;
  float rise;
};

class SideWallFootTest : public ::testing::TestWithParam<FootCase> {};

TEST_P(SideWallFootTest, TheFootRisesAcrossTheWallAndIsFlatBeyondItsEnds) {
  const FootCase c = GetParam();
  Game::SideWall wall;
  wall.point1 = {c.x1, -8};
  wall.point2 = {c.x2, -7};
  wall.lineDir = wall.point2 - wall.point1;
  EXPECT_NEAR(wall.GetYOnSideWall(c.x), c.rise, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Points, SideWallFootTest,
                         ::testing::Values(FootCase{-2, 2, -3, 0}, FootCase{-2, 2, 0, 0.5f}, FootCase{-2, 2, 5, 1},
                                           FootCase{1, 1, 3, 0}));

// --- wall pieces -------------------------------------------------------------------------

TEST_F(WallPieceTest, AWallMountLetGoOnAWallThatHoldsNothingFallsToItsFoot) {
  OpenHome();
  auto* wall = Add<Game::IEWallOnly>({0, -3, 12}, {3, 3});
  wall->width = 3;
  wall->height = 3;
  wall->depth = 2;
  Start(wall);
  Core::IObject* teddy = Named("Teddy");
  teddy->isWallMount = true;
  ReleaseAt(teddy, {0, -2.5f, teddy->Position().z});
  EXPECT_NEAR(teddy->Bottom(), -4.5f, 1e-3);
  EXPECT_NEAR(teddy->Position().z, 12 - 2, 1e-3);
}

TEST_F(WallPieceTest, TheTouchPassingPieceStopsObjectsAtItsFootButNotTheBallAndATouchScrolls) {
  OpenHome();
  auto* piece = Add<Game::IOObstructTouchWall>({0, -3, 12}, {1, 1});
  piece->width = 3;
  piece->height = 3;
  Start(piece);
  EXPECT_TRUE(piece->isStatic);
  EXPECT_NEAR(piece->Bottom(), -4.5f, 1e-3);

  Core::IObject* teddy = Named("Teddy");
  ReleaseAt(teddy, {0, -2.5f, teddy->Position().z});
  EXPECT_NEAR(teddy->Bottom(), -4.5f, 1e-3);
  EXPECT_NEAR(teddy->Position().z, 12 - piece->depth, 1e-3);

  Core::IObject* ball = Named("Ball");
  ASSERT_NE(ball, nullptr);
  ASSERT_TRUE(ball->IsBall());
  ReleaseAt(ball, {0.5f, -2.5f, ball->Position().z});
  Seconds(2);
  EXPECT_LT(ball->Bottom(), -4.5f - 0.5f) << "the ball is not stopped by the piece";

  Core::IOScrollingObject* layer = Room()->scrollingListner.get();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(piece->OnPointerDown({0, -3}, 0), layer->OnPointerDown({0, -3}, 0));
  piece->OnPointerUp({0, -3}, 0);
}

}  // namespace
