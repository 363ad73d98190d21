// What happens on release: the hovered entity first, then the entities under
// the object nearest first (ties in depth by distance), each asked to take,
// then to block, then to merge; the main ground last. And merging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomFixture.h"
#include "core/IComboSystem.h"
#include "core/IInputSystem.h"
#include "core/TrashSystem.h"
#include "core/MergerScriptable.h"
#include "core/samples/SampleObject.h"
#include "core/samples/SampleReceiver.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneLoader.h"

using Core::IObject;
using Core::SampleObject;
using Core::SampleReceiver;
using engine::Vector2;
using engine::Vector3;

namespace {

// Adds ways to read the log, since the order in which entities are asked shows only there and not
// in the final state of the room.
class Drop : public RoomTest {
 protected:
  // Index of the first log line containing `text`, or -1.
  int LineOf(const std::string& text) const {
    const auto& lines = log.lines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    // Index 0 is a valid hit, so callers test for presence with >= 0 and for absence with -1.
    return -1;
  }
  // Names of the entities asked about `object`, in the order first asked.
  std::vector<std::string> AskedAbout(const std::string& object) const {
    std::vector<std::string> names;
    for (const std::string& line : log.lines()) {
      for (const char* q : {" asked to take ", " asked to block "}) {
        const auto at = line.find(q);
        // The rest of the line must equal the object's name in full, so a longer name that merely
        // begins with it does not count.
        if (at == std::string::npos || line.substr(at + std::string(q).size()) != object) continue;
        const std::string who = line.substr(0, at);
        // An entity can be asked to take and then to block; it is listed once, at its first
        // question.
        if (std::find(names.begin(), names.end(), who) == names.end()) names.push_back(who);
      }
    }
    return names;
  }
};

// The shelf sits behind the plate where the apple is dropped; only a hover
// makes the shelf the first one asked.
class HoverFirst : public Drop, public ::testing::WithParamInterface<bool> {};

TEST_P(HoverFirst, HoveredEntityIsAskedBeforeTheOnesUnderTheObject) {
  const bool hover = GetParam();
  auto* apple = Get<SampleObject>("Apple");
  auto* plate = Get<SampleObject>("Plate");
  auto* shelf = Get<SampleReceiver>("Shelf");
  // COUNTER_SURFACE in hoverKinds is what lets the apple hover the shelf. Depth alone favours the
  // plate, at 3 against 8.
  if (hover) apple->hoverKinds = {Core::ID::COUNTER_SURFACE};
  Place(shelf, {0, -6, 8});
  Place(plate, {0, -6, 3});
  DragObjectTo(apple, {0, -6});
  Frames(60);
  if (hover) {
    EXPECT_EQ(apple->Parent(), shelf);
    // The first taker ends the round, so the other entity must have no question in the log at all.
    EXPECT_EQ(LineOf("Plate asked to take Apple"), -1);
  } else {
    EXPECT_EQ(apple->Parent(), plate);
    EXPECT_EQ(LineOf("Shelf asked to take Apple"), -1);
  }
  // The hovered entity must be forgotten on release, or the next drop would ask it first again.
  EXPECT_EQ(apple->hoverInteractor.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutHover, HoverFirst, ::testing::Bool());

struct DepthCase {
  const char* name;
  float fenceZ;  // the shelf stays at 5.00, further away from the object
  std::vector<std::string> order;
};

// A gap of 0.05 in depth counts as a tie and a gap of 0.10 does not. In the tie the fence at
// distance 0 comes before the shelf, whose centre is 4 away; without a tie the smaller z wins
// whatever the distance.
TEST_F(Drop, EntitiesUnderTheObjectAreAskedNearestFirstWithTiesByDistance) {
  const DepthCase cases[] = {
      {"5.00 and 5.05: one tie, the closer fence first", 5.05f, {"Fence", "Shelf"}},
      {"5.00 and 5.10: the front shelf first", 5.10f, {"Shelf", "Fence"}},
  };
  auto* ball = Get<SampleObject>("Ball");
  auto* shelf = Get<SampleReceiver>("Shelf");
  auto* fence = Get<SampleReceiver>("Fence");
  // Neither may end the drop: a shelf that took or a fence that blocked would stop the questions
  // before the second entity was asked.
  shelf->takes = false;
  fence->blocks = false;
  // A wide shelf whose centre lies well to the side of the drop point.
  shelf->MainCollider()->SetSize({10, 0.5f});
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.name);
    // AskedAbout reads the whole log, so lines of the previous case would mix into this order.
    log.Clear();
    // The shelf's centre is 4 to the side, but half its width of 10 is 5, so it still lies under
    // the drop point.
    Place(shelf, {4, -6, 5.0f});
    Place(fence, {0, -6, c.fenceZ});
    DragObjectTo(ball, {0, -6});
    EXPECT_EQ(AskedAbout("Ball"), c.order);
    Frames(30);
  }
}

TEST_F(Drop, EachIsAskedToTakeThenToBlockThenToMerge) {
  auto* apple = Get<SampleObject>("Apple");
  auto* ball = Get<SampleObject>("Ball");
  auto* plate = Get<SampleObject>("Plate");
  auto* fence = Get<SampleReceiver>("Fence");

  // The plate takes the apple: asked to take, never to block.
  DragObjectTo(apple, Center(plate));
  Frames(60);
  EXPECT_EQ(apple->Parent(), plate);
  EXPECT_GE(LineOf("Plate asked to take Apple"), 0);
  EXPECT_EQ(LineOf("Plate asked to block Apple"), -1);
  EXPECT_GE(LineOf("Apple handled By Plate"), 0);
  EXPECT_GE(LineOf("Analytics: PR_Interaction {\"Interaction\": \"Apple interacted with Plate\"}"), 0);

  // The plate is not in the ball's filter: asked only to block, it does not,
  // nothing merges, the floor is not in the filter either, so the main
  // ground sets the ball down.
  log.Clear();
  DragObjectTo(ball, Center(plate) + Vector2{0.3f, 0.2f});
  EXPECT_EQ(LineOf("Plate asked to take Ball"), -1);
  EXPECT_GE(LineOf("Plate asked to block Ball"), 0);
  EXPECT_EQ(LineOf("Ball handled By"), -1);
  EXPECT_EQ(ball->transform()->parent(), room->transform());
  // The ground works out the depth from the object's bottom edge, so the expected z is taken from
  // the same function.
  EXPECT_FLOAT_EQ(ball->Position().z, room->mainGround->GetZOrder(ball->Bottom()));

  // A blocker outside the filter ends the drop: the ground is not asked.
  log.Clear();
  DragObjectTo(ball, Center(fence));
  EXPECT_GE(LineOf("Ball obstructed By Fence"), 0);
  // The ball keeps the depth it had while dragged, because nobody set it down.
  EXPECT_FLOAT_EQ(ball->Position().z, Core::InteractiveSystem::DRAG_Z_ORDER);
}

struct MergeCase {
  const char* dropped;
  const char* target;
};

class Merge : public Drop, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(Merge, EitherWayMakesTheSameResultAtTheTarget) {
  const MergeCase c = GetParam();
  auto* dropped = Get<SampleObject>(c.dropped);
  auto* target = Get<SampleObject>(c.target);
  // Taken before the drop, because the target is put away by the merge and the result has to
  // appear exactly here, depth included.
  const Vector3 at = target->Position();
  DragObjectTo(dropped, Center(target));
  EXPECT_FALSE(dropped->gameObject()->activeSelf());
  EXPECT_FALSE(target->gameObject()->activeSelf());
  Core::IObject* result = nullptr;
  // The result is a new object with no known name, so it is searched for in the room by its
  // MergeId.
  for (auto& [key, o] : room->iObjects)
    if (o->MergeId == Core::ID::MergeID::BURGER) result = o;
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->prefabGuid, "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a06");
  EXPECT_EQ(result->transform()->parent(), room->transform());
  EXPECT_EQ(result->Position(), at);
  // The inputs left the registries; the result answers touches.
  EXPECT_EQ(room->GetIEntityByInstanceId(dropped->GetInstanceID()), nullptr);
  EXPECT_EQ(room->GetIEntityByInstanceId(target->GetInstanceID()), nullptr);
  // front() is the listener that gets the touch first, so the result must be registered for input
  // and lie on top.
  EXPECT_EQ(room->Input().OverlappingListeners(Center(result)).front(), result);
  EXPECT_GE(LineOf(std::string(c.dropped) + " handled By " + c.target), 0);
}

// The table pair has to match with either item as the dropped one, so both directions run. The
// names read as BunOntoPatty and PattyOntoBun.
INSTANTIATE_TEST_SUITE_P(BunAndPatty, Merge,
                         ::testing::Values(MergeCase{"Bun", "Patty"}, MergeCase{"Patty", "Bun"}),
                         [](const auto& info) { return std::string(info.param.dropped) + "Onto" + info.param.target; });

TEST_F(Drop, MissingMergeResultIsLoggedAndTheGroundTakesTheObject) {
  // Replaces the room's merge table for this test with a single row that matches but whose prefab
  // does not exist.
  room->mergerScriptable = Core::MergerScriptable::FromJSON(
      nlohmann::json::parse(R"({"mergerItems": [{"A": "BUN", "B": "PATTY", "path": "prefabs/food/NoSuchBurger.json"}]})"),
      "test table");
  auto* bun = Get<SampleObject>("Bun");
  auto* patty = Get<SampleObject>("Patty");
  DragObjectTo(bun, Center(patty));
  EXPECT_GE(LineOf("prefab not found :  prefabs/food/NoSuchBurger.json"), 0);
  // A failed merge must not use up its inputs: both stay active, and the drop goes on to the
  // ground as if no row had matched.
  EXPECT_TRUE(bun->gameObject()->activeSelf());
  EXPECT_TRUE(patty->gameObject()->activeSelf());
  EXPECT_GE(LineOf("Bun handled By Floor"), 0);
  EXPECT_FLOAT_EQ(bun->Position().z, room->mainGround->GetZOrder(bun->Bottom()));
}

TEST_F(Drop, FirstMatchingRowWins) {
  // Both rows fit a bun dropped on a patty, since A and B match either way round. If the second
  // were used, its missing prefab would leave a log line and the bun would stay active.
  room->mergerScriptable = Core::MergerScriptable::FromJSON(nlohmann::json::parse(R"({"mergerItems": [
      {"A": "PATTY", "B": "BUN", "path": "prefabs/food/Burger.json"},
      {"A": "BUN", "B": "PATTY", "path": "prefabs/food/NoSuchBurger.json"}]})"),
                                                            "test table");
  auto* bun = Get<SampleObject>("Bun");
  DragObjectTo(bun, Center(Get<SampleObject>("Patty")));
  EXPECT_FALSE(bun->gameObject()->activeSelf());
  EXPECT_FALSE(log.Contains("prefab not found"));
}

TEST_F(Drop, ComboByTemplatesPutsTheInputsAwayAndTheResultInTheirPlace) {
  auto* combo = room->gameObject()->AddComponent<Core::IComboSystem>();
  combo->Init(room);
  // The row holds patty, then bun, while the call below passes bun, then patty, so a match must
  // not depend on the order.
  combo->combinations.push_back({engine::Assets::Load<engine::Prefab>("prefabs/room/Patty.json"),
                                 engine::Assets::Load<engine::Prefab>("prefabs/room/Bun.json"),
                                 engine::Assets::Load<engine::Prefab>("prefabs/food/Burger.json")});
  auto* bun = Get<SampleObject>("Bun");
  auto* patty = Get<SampleObject>("Patty");
  auto* plate = Get<SampleObject>("Plate");
  patty->SetParent(plate, nullptr);
  // Kept before the patty is put away. The local position is used because the result must take its
  // place under the plate, not in the room.
  const Vector3 local = patty->transform()->localPosition();
  // No row pairs a bun with a plate, so the answer is false and the bun is still there for the
  // next call.
  EXPECT_FALSE(combo->HandleCombination(bun, plate));
  ASSERT_TRUE(combo->HandleCombination(bun, patty));
  EXPECT_FALSE(bun->gameObject()->activeSelf());
  EXPECT_FALSE(patty->gameObject()->activeSelf());
  // The two inputs go into the room's trash list as well as being made inactive.
  EXPECT_EQ(room->Trash->list.size(), 2u);
  Core::IObject* result = nullptr;
  // Looks among the plate's children only, so a result left under the room would not be found.
  for (engine::Transform* c : plate->transform()->children())
    if (auto* o = c->gameObject()->GetComponent<Core::IObject>(); o && o->MergeId == Core::ID::MergeID::BURGER) result = o;
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->transform()->localPosition(), local);
}

TEST_F(Drop, BadMergeTableRowsAreSkippedWithALogLine) {
  // The first row names an unknown kind and the second has no B, so both are skipped. The third
  // gives A as the number 25, which is read as BUN, so numbers and names are both accepted.
  auto table = Core::MergerScriptable::FromJSON(nlohmann::json::parse(R"({"mergerItems": [
      {"A": "BUN", "B": "NOT_A_KIND", "path": "x.json"},
      {"A": "BUN", "path": "x.json"},
      {"A": 25, "B": "PATTY", "path": "prefabs/food/Burger.json"}]})"),
                                                "test table");
  ASSERT_EQ(table->mergerItems.size(), 1u);
  EXPECT_EQ(table->mergerItems[0].A, Core::ID::MergeID::BUN);
  // Two bad rows make two lines, so each is reported by itself and neither stops the rows after
  // it.
  EXPECT_EQ(log.Count("Merge table test table: row"), 2);
}

}  // namespace
