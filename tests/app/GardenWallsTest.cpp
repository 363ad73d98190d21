// The garden's walls, played by screen pointers: its brick side wall drawn
// in perspective slides what is let go on it down to its rising foot and
// keeps it inside the garden's left edge; the fence standing out into the
// garden pushes what lands on it out to the side it was let go on, and along
// its slanted face at floor height. Where things end up is kept with the room.
#include <gtest/gtest.h>

#include <string>

#include "ShippedRoomFixture.h"
#include "core/surfaces/IEWallPartition.h"
#include "objects/SideWall.h"

namespace {

class GardenWallsTest : public ShippedRoomTest {
 protected:
  void OpenGarden() {
    Open("Mansion01");
    Seconds(0.5);
    wall = Find<Game::SideWall>("SideWall");
    fence = Find<Core::IEWallPartition>("GardenFence");
    ASSERT_TRUE(wall && fence);
  }
  template <class T>
  T* Find(const std::string& name) const {
    for (auto& [key, e] : Room()->iEntities)
      if (e->GetName() == name)
        if (auto* t = dynamic_cast<T*>(e)) return t;
    return nullptr;
  }
  engine::Vector2 ScreenOf(engine::Vector3 world) const {
    const engine::Vector3 s = Room()->Camera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Picks `what` up with a finger, carries it until its middle is above x
  // and its bottom at y (world), holds it there until it has caught up, and
  // notes where it was when the finger lifted.
  struct Released {
    float x, left, right, bottom;
  };
  Released LetGoAt(Core::IObject* what, float x, float bottom) {
    const engine::Vector2 start = ScreenOf(what->Position());
    const float pixelsPerUnit = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
    engine::Vector2 end = ScreenOf({x, bottom, 0});
    end.y += (what->Height() / 2 - what->elevationOffset) * pixelsPerUnit;
    nlohmann::json steps = nlohmann::json::array({{{"down", {start.x, start.y}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {start.x + (end.x - start.x) * i / 10, start.y + (end.y - start.y) * i / 10}},
                       {"id", 0}});
    steps.push_back({{"frames", 60}});
    Run(steps);
    const Released at{what->Position().x, what->Left(), what->Right(), what->Bottom()};
    Run({{{"up", {end.x, end.y}}, {"id", 0}}});
    // Every push, fall and slide has ended.
    EXPECT_TRUE(RunUntil([&] { return !what->moveCoroutine.IsRunning() && !what->IsSelected(); }, 5));
    Seconds(0.3);
    EXPECT_TRUE(RunUntil([&] { return !what->moveCoroutine.IsRunning(); }, 5));
    return at;
  }
  static nlohmann::json SavedItem(const std::string& name) {
    const nlohmann::json room = SavedRoom("Mansion01");
    for (const auto& item : room["items"])
      if (item.value("name", "") == name) return item;
    return nullptr;
  }
  Game::SideWall* wall = nullptr;
  Core::IEWallPartition* fence = nullptr;
};

TEST_F(GardenWallsTest, TheSideWallSlidesThingsDownToItsFootAndKeepsThemInsideTheGarden) {
  BootToTownMap();
  OpenGarden();
  Core::IObject* seeds = Named("StrawberrySeeds");
  Core::IObject* carrots = Named("CarrotSeeds");
  ASSERT_TRUE(seeds && carrots);

  // High up on the wall's face: down to the foot under its left edge.
  const Released high = LetGoAt(seeds, -8.0f, -4.5f);
  ASSERT_GT(high.left, wall->Left());
  EXPECT_NEAR(seeds->Position().x, high.x, 1e-3);
  EXPECT_NEAR(seeds->Bottom(), wall->Bottom() + wall->GetYOnSideWall(high.left) + Game::SideWall::kFootClearance,
              0.01);
  EXPECT_GT(seeds->Bottom(), wall->Bottom() + 0.5f);  // well up the slope, not at the front

  // Past the garden's left edge: back inside it, by at most a unit.
  const Released out = LetGoAt(carrots, -8.85f, -4.5f);
  ASSERT_LT(out.left, wall->Left());
  EXPECT_GE(carrots->Left(), wall->Left() - 1e-3);
  EXPECT_LE(carrots->Left(), wall->Left() + Game::SideWall::kInsideSpread + 1e-3);
  EXPECT_NEAR(carrots->Bottom(), wall->Bottom() + Game::SideWall::kFootClearance, 0.01);

  const engine::Vector3 seedsAt = seeds->Position(), carrotsAt = carrots->Position();
  LeaveToTown();
  for (auto [name, at] : {std::pair{"StrawberrySeeds", seedsAt}, std::pair{"CarrotSeeds", carrotsAt}}) {
    SCOPED_TRACE(name);
    const nlohmann::json item = SavedItem(name);
    ASSERT_TRUE(item.is_object());
    EXPECT_NEAR(item["pos"][0].get<float>(), at.x, 1e-3);
    EXPECT_NEAR(item["pos"][1].get<float>(), at.y, 1e-3);
  }
  Restart();
  OpenGarden();
  ExpectNear(Named("StrawberrySeeds")->Position(), seedsAt);
  ExpectNear(Named("CarrotSeeds")->Position(), carrotsAt);
}

TEST_F(GardenWallsTest, TheFencePushesThingsOutToTheirSideAndAlongItsSlantedFaceAtFloorHeight) {
  BootToTownMap();
  OpenGarden();
  Core::IObject* tomato = Named("TomatoSeeds");
  Core::IObject* strawberry = Named("StrawberrySeeds");
  ASSERT_TRUE(tomato && strawberry);

  // High on the fence, right of its middle: pushed out to the right, then
  // let go again, so it falls down the wall to the wall's foot.
  const Released high = LetGoAt(tomato, fence->Position().x + 0.2f, -4.0f);
  ASSERT_GT(high.x, fence->Position().x);
  EXPECT_NEAR(tomato->Left(), fence->Right() + Core::IEWallPartition::kClearance, 0.01);
  EXPECT_LT(tomato->Bottom(), high.bottom - 2);
  EXPECT_NEAR(tomato->Bottom(), -7.0f, 0.05);

  // Low, left of its middle, overlapping the face that runs back across the
  // floor: moved left off the face where its bottom is, and left there.
  const Released low = LetGoAt(strawberry, fence->Position().x - 0.1f, -7.6f);
  ASSERT_LT(low.x, fence->Position().x);
  ASSERT_LT(low.bottom, fence->Point2().y);
  const float face = fence->Right() + fence->GetXOnSideWall(low.bottom);
  ASSERT_GT(low.right, face);
  EXPECT_NEAR(strawberry->Right(), face - Core::IEWallPartition::kClearance, 0.01);
  EXPECT_NEAR(strawberry->Bottom(), low.bottom, 0.01);

  const engine::Vector3 tomatoAt = tomato->Position(), strawberryAt = strawberry->Position();
  LeaveToTown();
  EXPECT_NEAR(SavedItem("TomatoSeeds")["pos"][0].get<float>(), tomatoAt.x, 1e-3);
  EXPECT_NEAR(SavedItem("StrawberrySeeds")["pos"][0].get<float>(), strawberryAt.x, 1e-3);
  Restart();
  OpenGarden();
  ExpectNear(Named("TomatoSeeds")->Position(), tomatoAt);
  ExpectNear(Named("StrawberrySeeds")->Position(), strawberryAt);
}

}  // namespace
