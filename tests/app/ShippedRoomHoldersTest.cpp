// What the furniture of the shipped rooms holds is written with the room and
// comes back in place: after leaving the room, and after the app has been
// closed and started again over the same data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShippedRoomFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/IOEatable.h"
#include "objects/IOStack.h"

namespace {
// Drives whole visits to the shipped rooms: open, drag or tap, leave, reopen, and in several tests
// restart, comparing the live objects or the saved json with what was noted earlier. Positions and
// names are kept as values, while objects are looked up again after each opening because they
// belong to one load of the room. A restart always follows a return to town, so it never cuts a
// visit short. Tables of cases repeat the holder, pile, cooking and flag tests over different
// rooms and values.
struct HolderCase {
  const char* scene;
  const char* holder;  // the part that takes the object, under the room's root
  const char* object;  // a prop of the room's default save
  int copies = 1;      // how many props of that name the room holds
};

// GoogleTest prints the parameter of a failing case through this operator; without it the report
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const HolderCase& c) {
  return os << c.scene << " " << c.holder << " " << c.object;
}

class ShippedRoomHolderTest : public ShippedRoomTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(ShippedRoomHolderTest, WhatAHolderTakesComesBackInPlaceAfterLeavingAndAfterARestart) {
  const HolderCase c = GetParam();
  // Part paths here begin with the room's root, which is named after the scene: Clinic and
  // Shelf/Board give Clinic/Shelf/Board.
  const std::string holder = std::string(c.scene) + "/" + c.holder;
  BootToTownMap();
  Open(c.scene);
  ASSERT_NE(Named(c.object), nullptr);
  ASSERT_NE(Part(holder), nullptr);
  DragOnto(c.object, holder);
  // Asked for by name and holder together, since a room may have another prop of the same name
  // elsewhere, as the CoffeeCafe does with its two Apples.
  ASSERT_NE(HeldOne(c.object, holder), nullptr) << "not taken";
  const engine::Vector3 placed = HeldOne(c.object, holder)->Position();

  LeaveToTown();
  Open(c.scene);
  ASSERT_NE(HeldOne(c.object, holder), nullptr) << "lost on leaving";
  ExpectNear(HeldOne(c.object, holder)->Position(), placed);

  // Nothing was touched since the reopening, so this leave writes a room that was itself restored,
  // and the restart below reads that second save.
  LeaveToTown();
  Restart();
  Open(c.scene);
  ASSERT_NE(HeldOne(c.object, holder), nullptr) << "lost on restart";
  ExpectNear(HeldOne(c.object, holder)->Position(), placed);
  // One of it, not a copy left behind on the floor as well.
  int copies = 0;
  // Each comparison adds 0 or 1, so this counts the props of that name in the whole room; a copy
  // left behind would make it one more than c.copies.
  for (auto& [key, o] : Room()->iObjects) copies += o->GetName() == c.object;
  EXPECT_EQ(copies, c.copies);
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, ShippedRoomHolderTest,
                         ::testing::Values(HolderCase{"Clinic", "Shelf/Board", "Medicine"},
                                           HolderCase{"Clinic", "WaitingChair", "Teddy"},
                                           HolderCase{"PetClinic", "Shelf/Board", "ToyTeddy"},
                                           HolderCase{"PetClinic", "Shelf/Board", "Bone"},
                                           HolderCase{"PetClinic", "WaitingBench", "RubberDuck"},
                                           HolderCase{"ModernHome01", "Shelf/Board", "Bun"},
                                           HolderCase{"ModernHome01", "Table/TableTop", "Apple"},
                                           HolderCase{"ModernHome01", "Sideboard/Top", "Teddy"},
                                           HolderCase{"PizzaShop", "Counter/CounterTop", "Bun"},
                                           HolderCase{"PizzaShop", "Shelf/Board", "Apple"},
                                           HolderCase{"CoffeeCafe", "BookShelf/Board", "Bun"},
                                           HolderCase{"CoffeeCafe", "BookBasket", "Apple", 2},
                                           HolderCase{"CoffeeCafe", "CanteenPlate", "Bun"},
                                           HolderCase{"PetShop", "FishTank", "AquariumShell"},
                                           HolderCase{"ModernHome02", "StickyBoard", "StickerStarPink"}));

// The CoffeeCafe's wall cabinet: what stands on its shelf cannot be taken
// while the door in front of it is shut. The doors and what the shelf holds
// are kept with the room, after leaving and after a restart.
TEST_F(ShippedRoomTest, TheCafeCabinetShelfIsOutOfReachBehindAShutDoorAndKeptWithTheRoom) {
  const std::string board = "CoffeeCafe/WallCabinet/Board";
  BootToTownMap();
  Open("CoffeeCafe");
  ASSERT_NE(Named("Glass"), nullptr);
  ASSERT_NE(HeldOne("JuiceBottle", board), nullptr);
  ASSERT_EQ(Named("Glass")->transform()->parent(), Part(board));
  const engine::Vector3 glassOnShelf = Named("Glass")->Position();
  const engine::Vector3 bottleOnShelf = HeldOne("JuiceBottle", board)->Position();

  // Both doors are still shut, so the drag has to fail without a trace: same parent and same
  // position.
  DragOnto("Glass", "CoffeeCafe/Floor");
  ASSERT_EQ(Named("Glass")->transform()->parent(), Part(board)) << "taken through the shut door";
  ExpectNear(Named("Glass")->Position(), glassOnShelf);

  // Only the left door is opened. The glass stands behind it and comes free, while the bottle is
  // behind the right door and must still refuse the drag.
  TapObject("CabinetDoorLeft");
  Seconds(1);
  DragOnto("Glass", "CoffeeCafe/Floor");
  EXPECT_NE(Named("Glass")->transform()->parent(), Part(board)) << "the open door's glass stays out of reach";
  DragOnto("JuiceBottle", "CoffeeCafe/Floor");
  ASSERT_NE(HeldOne("JuiceBottle", board), nullptr) << "taken through the shut right door";
  ExpectNear(HeldOne("JuiceBottle", board)->Position(), bottleOnShelf);

  // The first pass leaves and reopens, the second also restarts. Nothing is moved between them, so
  // both must find the same state: bottle on the board, glass off it, left door open.
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "after a restart" : "after leaving");
    LeaveToTown();
    if (restart) Restart();
    Open("CoffeeCafe");
    ASSERT_NE(HeldOne("JuiceBottle", board), nullptr) << "the shelf lost its bottle";
    ExpectNear(HeldOne("JuiceBottle", board)->Position(), bottleOnShelf);
    ASSERT_NE(Named("Glass"), nullptr);
    EXPECT_NE(Named("Glass")->transform()->parent(), Part(board));
    // The door's state is read from its Open child, which is active while the door stands open.
    EXPECT_TRUE(Part("CoffeeCafe/CabinetDoorLeft/Open")->gameObject()->activeSelf()) << "the left door came back shut";
  }
}

TEST_F(ShippedRoomTest, TheClinicShelfStartsWithItsPlasterBoxOnIt) {
  BootToTownMap();
  Open("Clinic");
  ASSERT_NE(Named("PlasterBox"), nullptr);
  EXPECT_EQ(Named("PlasterBox")->transform()->parent(), Part("Clinic/Shelf/Board"));
  // Standing on the plank, not hovering above it.
  EXPECT_NEAR(Named("PlasterBox")->Bottom(), -4.6f, 0.05f);
}

// The prop returns from the dustbin only after a while, so the test looks at three moments: a save
// made while it is gone, the live prop once it is back, and the save written on leaving. All three
// must agree with the position it had when the room was opened.
TEST_F(ShippedRoomTest, ARestoredPropThrownAwayComesBackWhereItWasAndIsSavedThere) {
  BootToTownMap();
  NoCharactersStanding();
  Open("Clinic");
  Core::IObject* medicine = Named("Medicine");
  ASSERT_NE(medicine, nullptr);
  const engine::Vector3 restored = medicine->Position();
  DragOnto("Medicine", "Dustbin");
  // Saved while away: written where it will come back.
  Run(nlohmann::json::array({{{"pause", true}}, {{"resume", true}}}));
  const nlohmann::json whileAway = SavedRoom("Clinic");
  for (auto& r : whileAway["items"])
    if (r["name"] == "Medicine") {
      EXPECT_NEAR(r["pos"][0].get<float>(), restored.x, 1e-3);
      EXPECT_NEAR(r["pos"][1].get<float>(), restored.y, 1e-3);
    }
  // Waits out the time the prop is away, then looks it up again instead of relying on the pointer
  // taken before the throw.
  Seconds(6);
  medicine = Named("Medicine");
  ASSERT_NE(medicine, nullptr);
  EXPECT_NEAR(medicine->Position().x, restored.x, 1e-3);
  EXPECT_NEAR(medicine->Position().y, restored.y, 1e-3);
  EXPECT_NEAR(medicine->LocalScale().x, 1.0f, 1e-3);

  LeaveToTown();
  const nlohmann::json saved = SavedRoom("Clinic");
  // The position checks sit inside the loop, so a save without the prop would run none of them;
  // this flag turns that into a failure.
  bool found = false;
  for (auto& r : saved["items"])
    if (r["name"] == "Medicine") {
      found = true;
      EXPECT_NEAR(r["pos"][0].get<float>(), restored.x, 1e-3);
      EXPECT_NEAR(r["pos"][1].get<float>(), restored.y, 1e-3);
    }
  EXPECT_TRUE(found);
}

// The parameter is raw json, so a bool, a number and text each reach the room's config with their
// own type.
class RoomFlagTest : public ShippedRoomTest, public ::testing::WithParamInterface<nlohmann::json> {};

TEST_P(RoomFlagTest, ARoomOpenedInBuildModeByAnyTrueValueGetsItsHandlerAndIsSaved) {
  BootToTownMap();
  nlohmann::json config = RoomConfig("ModernHome01");
  // With playMode gone, createMode is the flag of the two that is left to choose the handler.
  config.erase("playMode");
  config["createMode"] = GetParam();
  Open("ModernHome01", config);
  EXPECT_EQ(Room()->systemHandler, Room()->CreatorHandler());
  LeaveToTown();
  EXPECT_TRUE(SavedRoom("ModernHome01").contains("SkinnedBG"));
}

INSTANTIATE_TEST_SUITE_P(TrueValues, RoomFlagTest,
                         ::testing::Values(nlohmann::json(true), nlohmann::json(1), nlohmann::json("true"),
                                           nlohmann::json("TRUE")));

// The 1 in createMode is enough to open build mode by itself, as the test above shows, so this
// proves that onlyPlayScene wins when both are set.
TEST_F(ShippedRoomTest, APlayOnlyFlagGivenAsTextKeepsTheRoomOutOfBuildMode) {
  BootToTownMap();
  nlohmann::json config = RoomConfig("ModernHome01");
  config["createMode"] = 1;
  config["onlyPlayScene"] = "true";
  Open("ModernHome01", config);
  EXPECT_EQ(Room()->systemHandler, Room()->GameplayHandler());
  EXPECT_TRUE(Room()->OnlyPlayMode());
}

// --- piles ------------------------------------------------------------------------------

// The names up a pile, from `base` to its top.
std::vector<std::string> PileFrom(Game::IOStack* base) {
  std::vector<std::string> names;
  // Follows the stacked children until one is null, so a lone item gives a list with just its own
  // name.
  for (Game::IOStack* s = base; s; s = s->GetStackedChild()) {
    names.push_back(s->GetName());
    // The base may rest on something that is no stack, so it is exempt. Each item above it must be
    // marked as stacked and be the very child its parent points to, so that the transforms and the
    // stack links agree.
    if (s != base) {
      EXPECT_TRUE(s->IsStacked()) << s->GetName();
      EXPECT_EQ(s->transform()->parent()->gameObject()->GetComponent<Game::IOStack>()->GetStackedChild(), s);
    }
  }
  return names;
}

// The pile is listed from bottom to top and starts with the base itself, just as PileFrom returns
// it.
struct PileCase {
  const char* scene;
  const char* base;
  std::vector<std::string> pile;
};

std::ostream& operator<<(std::ostream& os, const PileCase& c) { return os << c.scene << " " << c.base; }

class ShippedRoomPileTest : public ShippedRoomTest, public ::testing::WithParamInterface<PileCase> {};

TEST_P(ShippedRoomPileTest, TheKitchenPileComesWholeAndInOrderEachTime) {
  const PileCase& c = GetParam();
  BootToTownMap();
  // The first visit shows the pile the room starts with, the second the one that was saved on
  // leaving.
  for (int visit = 0; visit < 2; ++visit) {
    Open(c.scene);
    // The cast gives null both for a missing object and for one that cannot be stacked, so the one
    // assert covers both.
    auto* base = dynamic_cast<Game::IOStack*>(Named(c.base));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(PileFrom(base), c.pile) << "visit " << visit;
    LeaveToTown();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kitchens, ShippedRoomPileTest,
    ::testing::Values(PileCase{"PizzaShop", "ServingPlate", {"ServingPlate", "Plate", "Plate"}},
                      PileCase{"ModernHome01", "SidePlate", {"SidePlate", "SidePlate", "SidePlate", "Cheese"}}));

TEST_F(ShippedRoomTest, AFourthItemLandsOnTopOfThePileOnAFixedPlateAndTheWholePileComesBack) {
  BootToTownMap();
  Open("PizzaShop");
  auto* base = dynamic_cast<Game::IOStack*>(Named("ServingPlate"));
  ASSERT_NE(base, nullptr);
  ASSERT_TRUE(base->prefabGuid.empty());  // part of the scene, not of the save
  ASSERT_EQ(PileFrom(base).size(), 3u);
  // The pile of three was asserted just above, so two steps from the base reach its top and
  // neither link is null.
  Game::IOStack* top = base->GetStackedChild()->GetStackedChild();
  const engine::Vector3 topAt = top->Position();

  // Dropped over the base: the drop climbs to the top of the pile.
  DragOnto("Cheese", "ServingPlate");
  auto* cheese = dynamic_cast<Game::IOStack*>(Named("Cheese"));
  ASSERT_NE(cheese, nullptr);
  ASSERT_EQ(top->GetStackedChild(), cheese);
  EXPECT_EQ(cheese->transform()->parent(), top->transform());
  // Each item lies one depth step lower in z than the one beneath it. In height, its bottom edge
  // rests on the stackLine of the item below, measured from that item's position.
  EXPECT_NEAR(cheese->Position().z, topAt.z - Game::IOStack::kStackDepthStep, 1e-4);
  EXPECT_NEAR(cheese->Position().x, topAt.x, 1e-4);
  EXPECT_NEAR(cheese->Bottom(), topAt.y + top->stackLine, 1e-3);
  const engine::Vector3 placed = cheese->Position();
  const std::vector<std::string> pile{"ServingPlate", "Plate", "Plate", "Cheese"};

  LeaveToTown();
  // The fixed plate's record is only its name and what it carries.
  bool found = false;
  const nlohmann::json saved = SavedRoom("PizzaShop");
  for (auto& r : saved["items"])
    if (r.value("name", "") == "ServingPlate") {
      found = true;
      EXPECT_FALSE(r.contains("guid"));
      // Every record holds the item above it: from the ServingPlate one step leads to the first
      // Plate, two to the second, three to the Cheese.
      EXPECT_EQ(r["stacked child"]["stacked child"]["stacked child"]["name"], "Cheese");
    }
  EXPECT_TRUE(found);
  for (bool restart : {false, true}) {
    if (restart) Restart();
    Open("PizzaShop");
    base = dynamic_cast<Game::IOStack*>(Named("ServingPlate"));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(PileFrom(base), pile) << (restart ? "after a restart" : "after leaving");
    ASSERT_NE(Named("Cheese"), nullptr);
    ExpectNear(Named("Cheese")->Position(), placed);
    // The plate is already in the scene, so its record has to be applied to it; a second
    // ServingPlate would mean that the save had created one.
    int serving = 0;
    for (auto& [key, o] : Room()->iObjects) serving += o->GetName() == "ServingPlate";
    EXPECT_EQ(serving, 1);
    LeaveToTown();
  }
}

// --- cooking ----------------------------------------------------------------------------

struct CookCase {
  std::vector<double> heatings;  // seconds on the heat, with the heat off between
  int state;
  // The value expected for red, green and blue alike; 1 means not darkened at all.
  float tint;
};

std::ostream& operator<<(std::ostream& os, const CookCase& c) { return os << "state " << c.state; }

class ShippedRoomCookTest : public ShippedRoomTest, public ::testing::WithParamInterface<CookCase> {};

TEST_P(ShippedRoomCookTest, FoodOnTheHeatCooksThenBurnsAndDarkens) {
  const CookCase& c = GetParam();
  BootToTownMap();
  Open("PizzaShop");
  auto* patty = dynamic_cast<Game::IOEatable*>(Named("Patty"));
  ASSERT_NE(patty, nullptr);
  ASSERT_EQ(patty->eatableState, Game::EatableState::Raw);
  // Heat adds up over the breaks: 1.6 s alone only reaches Cooking, but 1.5 s after an earlier 3 s
  // ends in Burned, so the second heating goes on from where the first stopped.
  for (double s : c.heatings) {
    patty->StartPreparing();
    Seconds(s);
    patty->StopPreparing();
    Seconds(1);  // off the heat nothing changes
  }
  EXPECT_EQ(patty->eatableState, c.state);
  const engine::Color tint = patty->Renderer()->color();
  EXPECT_NEAR(tint.r, c.tint, 1e-4);
  EXPECT_NEAR(tint.g, c.tint, 1e-4);
  EXPECT_NEAR(tint.b, c.tint, 1e-4);
  EXPECT_EQ(tint.a, 1.0f);
  // The flag is set in the Burned state only; food in the Cooked state still has it false.
  EXPECT_EQ(patty->isCooked, c.state == Game::EatableState::Burned);
}

// Each tint lies halfway between the one before and the burnt 0.45: (1 + 0.45) / 2 = 0.725, then
// (0.725 + 0.45) / 2 = 0.5875. The last case heats far longer than needed and shows that the
// darkening stops at 0.45.
INSTANTIATE_TEST_SUITE_P(Heat, ShippedRoomCookTest,
                         ::testing::Values(CookCase{{1.0}, Game::EatableState::Raw, 1.0f},
                                           CookCase{{1.6}, Game::EatableState::Cooking, 0.725f},
                                           CookCase{{3.0}, Game::EatableState::Cooked, 0.5875f},
                                           CookCase{{3.0, 1.5}, Game::EatableState::Burned, 0.45f},
                                           CookCase{{6.0, 3.0}, Game::EatableState::Burned, 0.45f}));

}  // namespace
