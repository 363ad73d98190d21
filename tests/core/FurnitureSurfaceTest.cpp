// The furniture tops objects stand on: a counter that takes one occupant and
// mirrors it, a shelf board with its base line, keep-inside rule and catcher,
// and a table top that keeps objects where they were let go.
#include <gtest/gtest.h>

#include <string>

#include "TwoFloorRoomFixture.h"
#include "core/samples/SampleObject.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "core/surfaces/IEShelf.h"
#include "core/surfaces/IETableTop.h"
#include "props/IOToyCar.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "objects/IOSimpleAdvanced.h"
#include "objects/IOWrapper.h"

using Core::IObject;
using Core::SampleObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// --- counter: x -6 +- 1.5, y -17 .. -16; one occupant, mirrored, scale 1.2 -----------

class Counter : public TwoFloorRoomTest {
 protected:
  // The base set-up comes first because the counter is looked up in the room it builds. Two of the
  // events differ only in the case of their first letter: onCharacterAttached fires on
  // re-parenting, OnCharacterAttached once the arriving object has come to rest. The counters let
  // tests tell the two moments apart.
  void SetUp() override {
    TwoFloorRoomTest::SetUp();
    counter = Get<Core::IECounterStandingSurface>("Counter");
    ASSERT_NE(counter, nullptr);
    counter->OnCharacterAttached.AddListener([this](IObject*) { ++arrived; });
    counter->OnCharacterRemoved.AddListener([this](IObject*) { ++left; });
    counter->onCharacterAttached.AddListener([this] { ++attachedAtOnce; });
  }
  Core::IECounterStandingSurface* counter = nullptr;
  int arrived = 0, left = 0, attachedAtOnce = 0;
};

TEST_F(Counter, RefusesASecondOccupantUntilTheFirstIsTakenAway) {
  auto* first = Get<SampleObject>("Block");
  auto* second = Get<SampleObject>("Block2");
  EXPECT_EQ(counter->id, Core::ID::COUNTER_SURFACE);

  DragObjectTo(first, {-6, -16});
  // Re-parenting is heard at once; the arrival only when the move has ended.
  EXPECT_EQ(attachedAtOnce, 1);
  // No frame has been stepped since the release, so this separates the two events. A handler that
  // needs the final position has to listen to the later one.
  EXPECT_EQ(arrived, 0);
  Settle();
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(first->Parent(), counter);
  EXPECT_EQ(counter->child.get(), first);
  // The mirror is a negative x scale combined with the counter's 1.2 enlargement. Code that reads
  // a width from the scale has to allow for the sign.
  EXPECT_EQ(first->LocalScale(), (Vector3{-1.2f, 1.2f, 1}));
  // A sole occupant is centred, so its local x is 0 wherever it was dropped along the counter.
  EXPECT_NEAR(first->LocalPosition().x, 0.0f, 1e-5f);
  EXPECT_NEAR(first->Bottom(), counter->Top(), 1e-4f);
  // The local depth is checked as a band from -0.21 to -0.1 and not as one value; the 1e-5 is
  // rounding slack.
  EXPECT_GE(first->LocalPosition().z, -0.2f - 0.01f - 1e-5f);
  EXPECT_LE(first->LocalPosition().z, -0.2f + 0.1f + 1e-5f);

  // Same drop point as the first block, so the occupied counter is the only difference. The
  // refusal must also leave the child reference on the first block.
  DragObjectTo(second, {-6, -16});
  Settle();
  EXPECT_NE(second->Parent(), counter);
  EXPECT_EQ(counter->child.get(), first);

  // Taking the occupant away frees the counter and un-mirrors it at once
  // (a mirrored scale is never eased).
  Down(0, Center(first));
  // Pressing is enough to count as leaving: no move or release has happened yet, and the event,
  // the cleared child and the restored scale are all in place.
  EXPECT_EQ(left, 1);
  EXPECT_EQ(counter->child.get(), nullptr);
  EXPECT_EQ(first->LocalScale(), (Vector3{1, 1, 1}));
  // The first block is carried to the open floor before it is released. Letting go over the
  // counter could seat it again and block the second one.
  Move(0, {-2, -18.5f});
  Frames(60);
  Up(0, {-2, -18.5f});
  Settle();

  DragObjectTo(second, {-6, -16});
  Settle();
  EXPECT_EQ(second->Parent(), counter);
  // Two arrivals for three drops: the refused attempt did not raise the event.
  EXPECT_EQ(arrived, 2);
}

TEST_F(Counter, AnOccupantLeavingEasesItsScaleBack) {
  // With mirroring off the occupant's scale stays positive at 1.2, which is the case where leaving
  // is eased.
  counter->flipEntity = false;
  auto* block = Get<SampleObject>("Block");
  DragObjectTo(block, {-6, -16});
  Settle();
  ASSERT_EQ(block->LocalScale(), (Vector3{1.2f, 1.2f, 1}));
  Down(0, Center(block));
  // Read straight after the press, while the ease is under way: already below 1.2 but not yet at
  // 1. The block is still held during the next 20 frames, so the scale finishes without waiting
  // for the release.
  const float x = block->LocalScale().x;
  EXPECT_LT(x, 1.2f);
  EXPECT_GT(x, 1.0f);
  Frames(20);
  EXPECT_EQ(block->LocalScale(), (Vector3{1, 1, 1}));
  Up(0, Center(block));
}

TEST_F(Counter, SeveralOccupantsAreKeptWithinItsSides) {
  // Clearing this flag turns off the single-occupant refusal. Occupants then keep their own x,
  // limited to the counter's sides, where a sole occupant would be centred.
  counter->handleSingleCharacterOnly = false;
  auto* right = Get<SampleObject>("Block");
  auto* left = Get<SampleObject>("Block2");
  DragObjectTo(right, {-4.6f, -16});  // once scaled, its right side 0.5 past the counter's
  Settle();
  DragObjectTo(left, {-6.9f, -16});
  Settle();
  EXPECT_EQ(right->Parent(), counter);
  EXPECT_EQ(left->Parent(), counter);
  // With several occupants, child refers to the newest one only. Anything that needs all of them
  // cannot rely on it.
  EXPECT_EQ(counter->child.get(), left);  // the latest arrival
  // Scaled to 1.2 wide, the right block reaches -4.6 + 0.6 = -4.0 while the counter ends at -4.5,
  // so it is pushed in by 0.5. The left one reaches -6.9 - 0.6 = -7.5, exactly the other side,
  // hence the tolerance on the next check.
  EXPECT_NEAR(right->Right(), counter->Right(), 1e-4f);
  EXPECT_GE(left->Left(), counter->Left() - 1e-4f);
}

// --- shelf: x -1 +- 1.6, y -13 .. -11, base line -12, depth 1 at z 12 ----------------

class Shelf : public TwoFloorRoomTest {
 protected:
  void SetUp() override {
    TwoFloorRoomTest::SetUp();
    shelf = Get<Core::IEShelf>("Shelf");
    ASSERT_NE(shelf, nullptr);
    shelf->OnChildAdded.AddListener([this](IObject*) { ++added; });
  }
  Core::IEShelf* shelf = nullptr;
  int added = 0;
};

// The base line splits the board in two. An object released with its bottom above -12 drops onto
// the line and takes the full depth of 12. One released lower stays at its height and gets a depth
// from that height.
TEST_F(Shelf, AboveTheBaseLineLandsOnItBelowKeepsItsHeight) {
  auto* high = Get<SampleObject>("Block");
  auto* low = Get<SampleObject>("Block2");
  DragObjectTo(high, {-1.5f, -11.4f});  // bottom -11.9, above the line
  DragObjectTo(low, {0.0f, -12.2f});    // bottom -12.7, below it
  Settle();
  ASSERT_EQ(high->Parent(), shelf);
  ASSERT_EQ(low->Parent(), shelf);
  EXPECT_EQ(added, 2);
  EXPECT_NEAR(high->Bottom(), -12.0f, 1e-4f);
  EXPECT_NEAR(high->Position().z, 12.0f, 1e-5f);
  EXPECT_NEAR(low->Bottom(), -12.7f, 1e-3f);
  EXPECT_NEAR(low->Position().z, shelf->GetZOrder(low->Bottom()), 1e-4f);
  // Depth runs from 11 at the board's lower edge, -13, to 12 at the base line. A bottom at -12.7
  // is 0.3 up from the edge, giving 11.3.
  EXPECT_NEAR(shelf->GetZOrder(-12.7f), 11.3f, 1e-5f);
  // Drawn back to front: the furthest object comes first among siblings.
  ASSERT_EQ(shelf->childrenList.size(), 2u);
  EXPECT_EQ(shelf->childrenList[0].get(), high);
  // The list and the sibling order have to agree. The block at depth 12 comes before the one at
  // 11.3 in both, so the nearer one is drawn over it.
  EXPECT_LT(high->transform()->GetSiblingIndex(), low->transform()->GetSiblingIndex());
}

struct OverhangCase {
  const char* name;
  float centerX;  // the jar is 1.6 wide; the shelf's right side is at 0.6
  bool taken;
};

// Inherits the shelf set-up and adds the parameter, so each row gets a fresh room and shelf.
class ShelfOverhang : public Shelf, public ::testing::WithParamInterface<OverhangCase> {};

TEST_P(ShelfOverhang, KeepInsideTakesASmallOverhangAndTheCatcherStopsALargeOne) {
  const OverhangCase& c = GetParam();
  auto* jar = Get<SampleObject>("Jar");
  DragObjectTo(jar, {c.centerX, -11.4f});
  Settle();
  EXPECT_NEAR(jar->Bottom(), -12.0f, 1e-3f);
  // The jar's half width is 0.8. At 0.3 its right side is at 1.1, an overhang of 0.5, which is
  // pushed back inside. At 0.5 it is at 1.3, an overhang of 0.7, which is refused. Either way the
  // jar rests at -12, so height alone does not show whether the shelf owns it.
  if (c.taken) {
    EXPECT_EQ(jar->Parent(), shelf);
    EXPECT_NEAR(jar->Right(), shelf->Right(), 1e-4f);  // pushed inside
    EXPECT_NEAR(jar->Position().z, 12.0f, 1e-5f);
  } else {
    // A caught jar stays a child of the room and keeps the x where it was dropped. It is stopped
    // by the shelf without joining its children.
    EXPECT_EQ(jar->transform()->parent(), room->transform());
    EXPECT_NEAR(jar->Position().x, c.centerX, 1e-3f);
    EXPECT_NEAR(jar->Position().z, 12.0f - 0.1f, 1e-5f);  // in front of the catcher
    EXPECT_TRUE(log.Contains("Jar obstructed By Shelf"));
  }
}

// The name field becomes the suffix of the test's name, so it has to be unique within the suite
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Overhangs, ShelfOverhang,
                         ::testing::Values(OverhangCase{"HalfAUnit", 0.3f, true}, OverhangCase{"SevenTenths", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The drop is as high as those the shelf accepts, and well within its sides. The toy car still
// passes both the shelf and its catcher and ends at the foot of the wall, at depth 15 - 5 = 10.
TEST_F(Shelf, AToyCarIsNeitherTakenNorCaughtAndFallsDownTheWall) {
  auto* car = Get<Game::IOToyCar>("ToyCar");
  DragObjectTo(car, {-1.0f, -11.4f});
  Settle();
  EXPECT_EQ(car->transform()->parent(), room->transform());
  EXPECT_NEAR(car->Bottom(), -14.0f, 1e-3f);        // the wall's foot
  EXPECT_NEAR(car->Position().z, 15.0f - 5.0f, 1e-5f);  // wall z - depth
}

// --- table top: x 4.5 +- 1.5, y -15.2 .. -14, depths 6 .. 7 --------------------------

class TableTop : public TwoFloorRoomTest {
 protected:
  Core::IETableTop* Top() const { return Get<Core::IETableTop>("TableTop"); }
};

TEST_F(TableTop, KeepsAnObjectWhereItWasLetGoWithAPseudoDepth) {
  auto* block = Get<SampleObject>("Block");
  DragObjectTo(block, {4.2f, -14.5f});
  Settle();
  EXPECT_EQ(block->Parent(), Top());
  EXPECT_NEAR(block->Position().x, 4.2f, 1e-3f);
  EXPECT_NEAR(block->Position().y, -14.5f, 1e-3f);
  // The block's bottom is at -15.0, which is 0.2 above the table's lower edge of -15.2. Over a
  // height of 1.2 and a depth range of 1 this gives 6 + 0.2 / 1.2, about 6.167.
  EXPECT_NEAR(block->Position().z, 6.0f + 0.2f / 1.2f, 1e-4f);
}

TEST_F(TableTop, RaisesAnObjectLetGoBelowItsBottomEdge) {
  auto* block = Get<SampleObject>("Block");
  DragObjectTo(block, {4.5f, -15.4f});  // bottom -15.9
  Settle();
  EXPECT_EQ(block->Parent(), Top());
  EXPECT_NEAR(block->Bottom(), -15.2f, 1e-3f);
  // Raised to the bottom edge, the block sits at the very front of the range, depth 6. The depth
  // has to come from the corrected height; the released one would put it in front of the table.
  EXPECT_NEAR(block->Position().z, 6.0f, 1e-4f);
}

TEST_F(TableTop, OrdersItsObjectsBackToFront) {
  auto* front = Get<SampleObject>("Block");
  auto* back = Get<SampleObject>("Block2");
  DragObjectTo(front, {3.6f, -14.6f});
  DragObjectTo(back, {5.3f, -14.3f});
  Settle();
  ASSERT_EQ(Top()->childrenList.size(), 2u);
  // The back block was dropped second yet comes first, so the list follows depth and not arrival.
  // Their bottoms, -14.8 and -15.1, give depths of about 6.33 and 6.08.
  EXPECT_EQ(Top()->childrenList[0].get(), back);
  EXPECT_LT(back->transform()->GetSiblingIndex(), front->transform()->GetSiblingIndex());
  // Taking one away takes it off the list.
  DragObjectTo(back, {-2, -18.5f});
  Settle();
  ASSERT_EQ(Top()->childrenList.size(), 1u);
  EXPECT_EQ(Top()->childrenList[0].get(), front);
}

struct TableKindCase {
  const char* name;
  int kind;
  bool taken;
};

class TableTopKinds : public TableTop, public ::testing::WithParamInterface<TableKindCase> {};

TEST_P(TableTopKinds, TakesBabiesButNoAdultsPetsChairsOrToyCars) {
  const TableKindCase& c = GetParam();
  auto* block = Get<SampleObject>("Block");
  // One block plays all the kinds by changing its number before the drag, so size and drop point
  // stay equal and the kind alone decides.
  block->id = c.kind;
  DragObjectTo(block, {4.5f, -14.5f});
  Settle();
  EXPECT_EQ(block->Parent() == Top(), c.taken);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TableTopKinds,
                         ::testing::Values(TableKindCase{"Baby", Core::ID::BABY_CHARACTER, true},
                                           TableKindCase{"Adult", Core::ID::CHARACTER, false},
                                           TableKindCase{"Pet", Core::ID::PETCHARACTER, false},
                                           TableKindCase{"Chair", Core::ID::CHAIR, false},
                                           TableKindCase{"ToyCar", Core::ID::TOYCAR, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- carriers and groups ask for tables by their own flag -------------------------------

struct TableFlagCase {
  const char* name;
  bool group;         // grouped furniture, else a carrier of entities
  bool asksForTables; // its own "handle by table" flag
  bool shelfTakesGroups;
  bool onShelf;
  bool onTableTop;
};

class TableFlags : public TwoFloorRoomTest, public ::testing::WithParamInterface<TableFlagCase> {
 protected:
  // A carrier or a group the size of a block, loose on the floor.
  IObject* Make(const TableFlagCase& c) {
    // The object is assembled step by step: parent, collider, then the component under test with
    // its flag set, and the room as its system before it is placed. The two component types hold
    // their flags under different names, which is why the branches cannot be merged.
    engine::SceneObject* o = engine::SceneObject::Create(c.name, room->gameObject()->scene());
    o->transform()->SetParent(room->transform(), false);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    IObject* made = nullptr;
    if (c.group) {
      auto* g = o->AddComponent<Game::IOWrapper>();
      g->handleByTable = c.asksForTables;
      made = g;
    } else {
      auto* a = o->AddComponent<Game::IOSimpleAdvanced>();
      a->isHandleByTable = c.asksForTables;
      made = a;
    }
    made->SetISystem(room);
    Place(made, {-2, -18.5f, 10});
    Frames(2);
    return made;
  }
};

TEST_P(TableFlags, ShelvesAndTableTopsTakeWhatAsksForTables) {
  const TableFlagCase& c = GetParam();
  auto* shelf = Get<Core::IEShelf>("Shelf");
  auto* top = Get<Core::IETableTop>("TableTop");
  ASSERT_TRUE(shelf && top);
  // Set before the drag because it widens what this shelf accepts. The same object is then moved
  // on to the table top, so each row checks both surfaces in turn.
  shelf->handleWrapper = c.shelfTakesGroups;
  IObject* o = Make(c);
  DragObjectTo(o, {-0.5f, -11.4f});
  Settle();
  EXPECT_EQ(o->Parent() == shelf, c.onShelf);
  DragObjectTo(o, {4.5f, -14.5f});
  Settle();
  EXPECT_EQ(o->Parent() == top, c.onTableTop);
}

// The rows separate the two flags. A carrier that does not ask is refused even by a shelf that
// takes groups, and a group let onto such a shelf is still refused by the table top. The shelf's
// flag therefore applies to groups and to that shelf alone.
INSTANTIATE_TEST_SUITE_P(
    Flags, TableFlags,
    ::testing::Values(TableFlagCase{"CarrierAsking", false, true, false, true, true},
                      TableFlagCase{"CarrierNotAsking", false, false, true, false, false},
                      TableFlagCase{"GroupAsking", true, true, false, true, true},
                      TableFlagCase{"GroupNotAsking", true, false, false, false, false},
                      TableFlagCase{"GroupOnAShelfTakingGroups", true, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
