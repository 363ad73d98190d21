// The aquarium room played by pointers: fish dart when their tank is tapped,
// the fish machine gives one bag per spin and a bag lets its fish into the
// tank; the turtle walks on the floor and stops when touched; the hamster
// runs in its wheel.
#include <gtest/gtest.h>

#include "PropRoomFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "props/aquarium/Fish.h"
#include "props/aquarium/FishBag.h"
#include "props/aquarium/FishMachine.h"
#include "props/aquarium/Hamster.h"
#include "props/aquarium/IEFishTank.h"
#include "props/aquarium/IOHamsterApparatus.h"
#include "props/aquarium/Turtle.h"

namespace {

// Opens the pet shop for each test. Tank() and Machine() search the room again at every call, so
// they still give the right object after the room has been left and reopened.
class AquariumTest : public PropRoomTest {
 protected:
  void SetUp() override {
    PropRoomTest::SetUp();
    Open("PetShop");
  }
  Game::IEFishTank* Tank() const { return First<Game::IEFishTank>(); }
  Game::FishMachine* Machine() const { return First<Game::FishMachine>(); }
  engine::Vector3 PartAt(const std::string& path) const { return Part(path)->position(); }
  int Darting() const {
    int n = 0;
    // Empty entries in the tank's list count as not darting, so the sum equals the size of the
    // list only when every entry holds a darting fish.
    for (auto& f : Tank()->fishes) n += f && f->IsDarting();
    return n;
  }
};

TEST_F(AquariumTest, FishDartOnATapAndSlowDownFourSecondsAfterTheLastTap) {
  ASSERT_NE(Tank(), nullptr);
  const int fish = static_cast<int>(Tank()->fishes.size());
  ASSERT_GE(fish, 2);
  EXPECT_EQ(Darting(), 0);
  Tap(Tank()->Position());
  EXPECT_EQ(Darting(), fish);
  Seconds(2);
  Tap(Tank()->Position());
  // Now 5.5 seconds after the first tap and 3.5 after the second. Fish still timed from the first
  // tap would have slowed at 4. One more second makes 4.5 since the second tap, past its limit.
  Seconds(3.5);
  EXPECT_EQ(Darting(), fish) << "a second tap starts the four seconds again";
  Seconds(1);
  EXPECT_EQ(Darting(), 0);
}

TEST_F(AquariumTest, TheMachineGivesOneBagPerSpinAndTheBagsFishJoinsTheTank) {
  Game::FishMachine* machine = Machine();
  ASSERT_NE(machine, nullptr);
  const engine::Vector3 lever = PartAt("PetShop/FishMachine/Lever");
  const engine::Vector3 deliver = PartAt("PetShop/FishMachine/DeliverButton");
  Tap(deliver);
  EXPECT_TRUE(All<Game::FishBag>().empty()) << "no fish before a spin";
  Tap(lever);
  EXPECT_TRUE(machine->isSpinning);
  // Pulling again during a spin must not lengthen it: the reel still has to be at rest 3.3 seconds
  // later.
  Tap(lever);
  Seconds(3.3);
  EXPECT_FALSE(machine->isSpinning);
  EXPECT_TRUE(machine->IsShowingFish());
  Tap(deliver);
  Seconds(1);
  // The second tap comes with the first bag already out, and must not produce another.
  Tap(deliver);
  Seconds(1);
  ASSERT_EQ(All<Game::FishBag>().size(), 1u);
  Game::FishBag* bag = All<Game::FishBag>().front();
  EXPECT_EQ(machine->child.get(), bag);

  const size_t before = Tank()->fishes.size();
  // The bag is used up when its fish enters the tank, so `bag` must not be touched after this. The
  // machine's `child` reference is expected to be empty as well.
  DropOn(bag, Tank());
  EXPECT_EQ(Tank()->fishes.size(), before + 1);
  EXPECT_TRUE(All<Game::FishBag>().empty());
  EXPECT_FALSE(machine->child);
  Tap(deliver);
  Seconds(1);
  EXPECT_TRUE(All<Game::FishBag>().empty()) << "the next fish needs a new spin";
  Tap(lever);
  Seconds(3.3);
  Tap(deliver);
  Seconds(1);
  EXPECT_EQ(All<Game::FishBag>().size(), 1u);
}

TEST_F(AquariumTest, ADecorationGoesIntoTheTankAndIsStillThereWhenTheRoomIsOpenedAgain) {
  Core::IObject* plant = Named("AquariumPlant");
  ASSERT_NE(plant, nullptr);
  DropOn(plant, Tank());
  ASSERT_EQ(plant->Parent(), Tank());
  EXPECT_NEAR(plant->LocalScale().x, Game::IEFishTank::kDecorationScale, 1e-3);
  LeaveToTown();
  Open("PetShop");
  Seconds(1);
  // Looked up again because the room was left and reopened; the pointer from before belongs to the
  // earlier visit.
  plant = Named("AquariumPlant");
  ASSERT_NE(plant, nullptr);
  EXPECT_EQ(plant->Parent(), Tank());
}

// Let go near the top of the water, a decoration sinks and stands on the
// sand instead of floating where it was let go.
TEST_F(AquariumTest, DecorationsLetGoInTheWaterSinkOntoTheSand) {
  // The height is read from a marker in the room, so the test follows the tank if it is moved.
  const float sand = Part("PetShop/FishTank/SandLine")->position().y;
  for (const char* name : {"AquariumCastle", "AquariumPlant", "AquariumShell"}) {
    SCOPED_TRACE(name);
    Core::IObject* decoration = Named(name);
    ASSERT_NE(decoration, nullptr);
    // The three go into the same tank one after another and stay there, so the later ones must
    // reach the sand with the earlier ones already inside.
    DropOn(decoration, Tank());
    ASSERT_EQ(decoration->Parent(), Tank());
    EXPECT_NEAR(decoration->Bottom(), sand, 0.05f);
    EXPECT_GT(decoration->Top(), sand) << "standing on the sand, not buried in it";
  }
}

TEST_F(AquariumTest, ATurtleOnTheFloorWalksAndStopsWhenTouched) {
  Game::Turtle* turtle = First<Game::Turtle>();
  ASSERT_NE(turtle, nullptr);
  // Put down two units to the left at the height of its own feet, which leaves it room to walk
  // right; the check below expects x to grow.
  Carry(turtle, {turtle->Position().x - 2, turtle->Bottom(), 0});
  Seconds(1);
  ASSERT_TRUE(turtle->IsWalking());
  const float x0 = turtle->Position().x;
  Seconds(3);
  EXPECT_GT(turtle->Position().x, x0);
  // Grabbed half its height below its position. The last argument keeps the finger down, so the
  // checks that follow are made while the turtle is held, until LetGo.
  Carry(turtle, turtle->Position() - engine::Vector3{0, turtle->Height() / 2, 0}, 5, false);
  EXPECT_FALSE(turtle->IsWalking());
  const float stopped = turtle->Position().x;
  Seconds(1);
  EXPECT_NEAR(turtle->Position().x, stopped, 0.05);
  LetGo();
}

TEST_F(AquariumTest, AHamsterRunsInItsWheelAndComesOutWhenPickedUp) {
  Game::Hamster* hamster = First<Game::Hamster>();
  ASSERT_NE(hamster, nullptr);
  Game::IOHamsterApparatus* wheel = nullptr;
  // Wheel and tower are the same class and differ in their mergerID, so that is what picks the
  // right one.
  for (auto* a : All<Game::IOHamsterApparatus>())
    if (a->mergerID == Core::ID::MergeID::WHEEL) wheel = a;
  ASSERT_NE(wheel, nullptr);
  DropOn(hamster, wheel);
  EXPECT_TRUE(hamster->IsRunning());
  EXPECT_FALSE(hamster->hamsterDefault->activeSelf());
  // Remembered so that the second run can be checked to use this very object. While it runs, the
  // hamster's default look is switched off.
  engine::SceneObject* copy = hamster->hamsterInstantiated.get();
  Carry(hamster, {wheel->Right() + 2, -8.6f, 0});
  Seconds(1);
  EXPECT_FALSE(hamster->IsRunning());
  EXPECT_TRUE(hamster->hamsterDefault->activeSelf());
  DropOn(hamster, wheel);
  EXPECT_EQ(hamster->hamsterInstantiated.get(), copy) << "the running copy is made once";
}

TEST_F(AquariumTest, AHamsterRidesUpItsTowerAndIsTouchableTwoSecondsAfterItIsBack) {
  Game::Hamster* hamster = First<Game::Hamster>();
  ASSERT_NE(hamster, nullptr);
  Game::IOHamsterApparatus* tower = nullptr;
  for (auto* a : All<Game::IOHamsterApparatus>())
    if (a->mergerID == Core::ID::MergeID::WHEEL2) tower = a;
  ASSERT_NE(tower, nullptr);
  // Read before the ride, as this is where the hamster must be when it ends.
  const engine::Vector3 home = hamster->defaultPosition;
  Carry(hamster, {(tower->Left() + tower->Right()) / 2, tower->Bottom() + 0.5f, 0});
  Frames(5);
  EXPECT_TRUE(hamster->IsClimbing());
  EXPECT_FALSE(hamster->TouchCollider()->enabled());
  // After 2.2 seconds the ride is over and the hamster is home, but still cannot be touched. Two
  // more seconds cover the rest of the pause.
  Seconds(2.2);
  ExpectNear(hamster->Position(), home);
  EXPECT_FALSE(hamster->TouchCollider()->enabled());
  Seconds(2);
  EXPECT_TRUE(hamster->TouchCollider()->enabled());
}

}  // namespace

// The reel shows a fish only while it can be had; the lever answers a tap or
// a pull by its knob, and a tap on the machine hands over the fish on show.
TEST_F(AquariumTest, TheLeverIsPulledByItsKnobAndTheFishOnShowIsGivenByATapOnTheMachine) {
  Game::FishMachine* machine = Machine();
  ASSERT_NE(machine, nullptr);
  // Reads the sprite anew at each call, so one helper serves before the spin, after it and after
  // the fish is handed over.
  auto reelShowsFish = [&] { return machine->bodyRenderer->sprite() != nullptr; };
  EXPECT_FALSE(reelShowsFish()) << "no fish in the reel before a spin";

  // The knob is the top of the lever's picture.
  engine::Transform* lever = Part("PetShop/FishMachine/Lever");
  const engine::Vector3 knob = lever->position() + engine::Vector3{0, 0.5f, 0};
  Push(Flat(knob), {0, -0.05f}, 12);
  EXPECT_TRUE(machine->isSpinning) << "pulled down by the knob";
  // Waits for the fish itself, for at most 10 seconds, so the test does not depend on the exact
  // length of a spin.
  ASSERT_TRUE(RunUntil([&] { return machine->IsShowingFish(); }, 10));
  EXPECT_TRUE(reelShowsFish());

  Tap(machine->Position());
  ASSERT_TRUE(RunUntil([&] { return All<Game::FishBag>().size() == 1; }, 5));
  EXPECT_FALSE(reelShowsFish()) << "the fish has gone into the bag";
  EXPECT_FALSE(machine->IsShowingFish());
  // A pause before the second tap, then another to give a wrongly made second bag time to appear
  // before the count.
  Seconds(1);
  Tap(machine->Position());
  Seconds(1);
  EXPECT_EQ(All<Game::FishBag>().size(), 1u) << "one bag per spin";
}
