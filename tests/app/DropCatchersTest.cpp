// Blockers and tables of the home room catching what a child lets go: an
// area no object may rest in pushes it out by its nearest open side, and the
// table lowers what is let go in front of its legs to its foot.
#include <gtest/gtest.h>

#include <string>

#include "AppShellFixture.h"
#include "LooseItem.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "objects/IEObstructArea.h"

namespace {

using Side = Game::IEObstructArea::Side;

class DropCatchersTest : public AppShellTest {
 protected:
  void OpenHome() {
    BootToTownMap();
    NoCharactersStanding();
    Game::GameManager::LoadScene("ModernHome01", {{"sceneId", "premade_rooms/ModernHome01"},
                                                  {"slotID", "premade_rooms/"},
                                                  {"playMode", true},
                                                  {"nextSceneType", "GAME_SCENE"}});
    ASSERT_TRUE(WaitScene("ModernHome01"));
  }
  // A blocking area on the floor: left 3.5, right 6.5, bottom -8.75, top -7.25.
  Game::IEObstructArea* AddArea(bool left, bool right, bool top, bool bottom) {
    engine::SceneObject* o = engine::SceneObject::Create("Blocker", Room()->gameObject()->scene());
    o->transform()->SetParent(Room()->transform(), false);
    o->transform()->SetPosition({5, -8, 6.5f});
    o->AddComponent<engine::BoxCollider2D>()->SetSize({3, 1.5f});
    auto* area = o->AddComponent<Game::IEObstructArea>();
    area->handleLeft = left;
    area->handleRight = right;
    area->handleTop = top;
    area->handleBottom = bottom;
    area->SetISystem(Room());
    area->Init();
    return area;
  }
  // Lets go of `o` exactly at `at` and lets every move end.
  void ReleaseAt(Core::IObject* o, engine::Vector3 at) {
    o->SetPosition(at);
    Frames(1);
    o->OnReleased();
    Seconds(1.5);
  }
  // Puts a finger on `o`, drags it until it hangs at `target`, lets go.
  void DragTo(Core::IObject* o, engine::Vector3 target) {
    const engine::Vector3 s0 = Room()->Camera()->WorldToScreenPoint(o->Position());
    const engine::Vector3 s1 = Room()->Camera()->WorldToScreenPoint(target);
    const float pixelsPerUnit = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
    const float x1 = s1.x, y1 = s1.y - o->elevationOffset * pixelsPerUnit;
    nlohmann::json steps = nlohmann::json::array({{{"down", {s0.x, s0.y}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {s0.x + (x1 - s0.x) * i / 10, s0.y + (y1 - s0.y) * i / 10}}, {"id", 0}});
    steps.push_back({{"frames", 60}});
    steps.push_back({{"up", {x1, y1}}, {"id", 0}});
    steps.push_back({{"seconds", 1.5}});
    Run(steps);
  }
  // Where the object ended up, given the side it left the area by.
  static void ExpectOutBy(Core::IObject* o, Side side, engine::Vector3 at) {
    switch (side) {
      case Side::Left:
        EXPECT_NEAR(o->Right(), 3.5f - 0.5f, 1e-3);
        EXPECT_NEAR(o->Position().y, at.y, 1e-3);
        break;
      case Side::Right:
        EXPECT_NEAR(o->Left(), 6.5f + 0.5f, 1e-3);
        EXPECT_NEAR(o->Position().y, at.y, 1e-3);
        break;
      case Side::Top:
        EXPECT_NEAR(o->Position().x, at.x, 1e-3);
        EXPECT_GE(o->Bottom(), -7.25f);
        break;
      case Side::Bottom:
        // Below the floor's lower limit, which lifts it back afterwards.
        EXPECT_NEAR(o->Position().x, at.x, 1e-3);
        EXPECT_LT(o->Bottom(), at.y - o->Height() / 2);
        break;
    }
  }
};

// --- the blocking area ------------------------------------------------------------------

struct ExitCase {
  const char* name;
  bool left, right, top, bottom;
  float dx, dy;  // the drop point from the area's middle (5, -8)
  Side side;
};

std::ostream& operator<<(std::ostream& os, const ExitCase& c) { return os << c.name; }

class ObstructAreaExitTest : public DropCatchersTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ObstructAreaExitTest, AnObjectLetGoInTheAreaLeavesByTheNearestOpenSideWithAGap) {
  const ExitCase c = GetParam();
  OpenHome();
  Game::IEObstructArea* area = AddArea(c.left, c.right, c.top, c.bottom);
  Core::IObject* teddy = Named("Teddy");
  ASSERT_NE(teddy, nullptr);
  const engine::Vector3 at{5 + c.dx, -8 + c.dy, 7};
  EXPECT_EQ(area->ExitSide(at), c.side);
  teddy->SetPosition(at);
  if (c.side == Side::Bottom) {
    // Its top half a unit below the area's bottom.
    const engine::Vector3 to = area->Distance(teddy);
    EXPECT_NEAR(to.y + teddy->Height() / 2, -8.75f - 0.5f, 1e-3);
  }
  ReleaseAt(teddy, at);
  ExpectOutBy(teddy, c.side, at);
  if (c.side != Side::Bottom) EXPECT_FALSE(teddy->IsOverlapAABB(area));
}

INSTANTIATE_TEST_SUITE_P(
    DropPoints, ObstructAreaExitTest,
    ::testing::Values(ExitCase{"NearLeft", true, true, true, true, -1.2f, 0, Side::Left},
                      ExitCase{"NearRight", true, true, true, true, 1.2f, 0, Side::Right},
                      ExitCase{"NearTop", true, true, true, true, 0, 0.375f, Side::Top},
                      ExitCase{"NearBottom", true, true, true, true, 0, -0.05f, Side::Bottom},
                      ExitCase{"OnlyRightOpen", false, true, false, false, -1.2f, 0, Side::Right},
                      ExitCase{"LeftRightTieGoesRight", true, true, false, false, 0, 0, Side::Right},
                      ExitCase{"TopBottomTieGoesBottom", false, false, true, true, 0, 0, Side::Bottom},
                      ExitCase{"LeftClosedTieGoesBottom", false, true, true, true, -1.2f, 0, Side::Bottom},
                      ExitCase{"OnlyTopOpen", false, false, true, false, -1.2f, -0.05f, Side::Top},
                      ExitCase{"NoSideOpenGoesBottom", false, false, false, false, -1.2f, 0, Side::Bottom}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropCatchersTest, ATeddyDraggedIntoTheAreaByAFingerIsPushedOutOfIt) {
  OpenHome();
  Game::IEObstructArea* area = AddArea(true, true, true, true);
  Core::IObject* teddy = Named("Teddy");
  ASSERT_NE(teddy, nullptr);
  DragTo(teddy, {3.8f, -8, 7});
  EXPECT_FALSE(teddy->IsOverlapAABB(area));
  EXPECT_NEAR(teddy->Right(), 3.5f - 0.5f, 0.05f);
}

TEST_F(DropCatchersTest, TheShippedBlockerKeepsObjectsOutOfTheGapBesideTheSideboard) {
  OpenHome();
  engine::Transform* gap = Part("ModernHome01/SideboardGap");
  ASSERT_NE(gap, nullptr);
  auto* area = gap->gameObject()->GetComponent<Game::IEObstructArea>();
  ASSERT_NE(area, nullptr);
  Core::IObject* teddy = Named("Teddy");
  ASSERT_NE(teddy, nullptr);
  ReleaseAt(teddy, {gap->position().x, gap->position().y, 7});
  EXPECT_FALSE(teddy->IsOverlapAABB(area));
  EXPECT_NEAR(teddy->Left(), area->Right() + 0.5f, 1e-3);
}

// --- the table --------------------------------------------------------------------------

struct TableCase {
  const char* name;
  float bottom;  // where the object's bottom is let go; the table's foot is -8.7, its top -6.9
  enum { Lowered, OnTop, Kept } outcome;
};

std::ostream& operator<<(std::ostream& os, const TableCase& c) { return os << c.name; }

class TableCatchTest : public DropCatchersTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableCatchTest, WhatIsLetGoInFrontOfTheTableFallsToItsFootUnlessItReachesTheTop) {
  const TableCase c = GetParam();
  OpenHome();
  Core::IObject* teddy = Named("Teddy");
  ASSERT_NE(teddy, nullptr);
  ASSERT_NE(Part("ModernHome01/Table/TableTop"), nullptr);
  engine::Vector3 at = teddy->PositionAfterSettingBottom(c.bottom);
  at.x = 1;
  at.z = 7;
  ReleaseAt(teddy, at);
  switch (c.outcome) {
    case TableCase::Lowered:
      EXPECT_NEAR(teddy->Bottom(), -8.7f, 1e-3);
      EXPECT_NEAR(teddy->Position().z, 8 - 1, 1e-3);  // just in front of the table
      EXPECT_EQ(teddy->transform()->parent(), Room()->transform());
      break;
    case TableCase::OnTop:
      EXPECT_EQ(teddy->transform()->parent(), Part("ModernHome01/Table/TableTop"));
      EXPECT_NEAR(teddy->Bottom(), -6.9f, 1e-3);
      break;
    case TableCase::Kept:
      EXPECT_NEAR(teddy->Bottom(), c.bottom, 1e-3);
      EXPECT_EQ(teddy->transform()->parent(), Room()->transform());
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(DropHeights, TableCatchTest,
                         ::testing::Values(TableCase{"InFrontOfTheLegs", -8.4f, TableCase::Lowered},
                                           TableCase{"JustAboveTheFoot", -8.6f, TableCase::Lowered},
                                           TableCase{"TallEnoughToReachTheTop", -8.0f, TableCase::OnTop},
                                           TableCase{"JustBelowTheTopEdge", -7.2f, TableCase::OnTop},
                                           TableCase{"BelowTheFoot", -8.9f, TableCase::Kept}),
                         [](const auto& info) { return std::string(info.param.name); });


// A shirt let go over the wall falls on to a shirt lying below it and piles
// on it, instead of dropping past it to the foot of the wall.
TEST_F(DropCatchersTest, AGarmentFallingDownTheWallPilesOnAGarmentLyingBelow) {
  OpenHome();
  constexpr const char* kShirt = "6b8823cf72ed8635fcd03fcd058e9477";
  auto* below = MakeLooseItem<Core::IObject>(Room(), kShirt, {3.0f, -8.7f, 6.5f});
  auto* falling = MakeLooseItem<Core::IObject>(Room(), kShirt, {6.5f, -8.7f, 6.5f});
  ASSERT_NE(below, nullptr);
  ASSERT_NE(falling, nullptr);
  below->OnReleased();
  falling->OnReleased();
  Seconds(1);
  ASSERT_EQ(below->Parent(), nullptr);
  DragTo(falling, {below->Position().x, -3.0f, 0});
  EXPECT_EQ(falling->Parent(), below) << "it fell past the shirt below";
  EXPECT_TRUE(falling->IsPiled());
}

}  // namespace
