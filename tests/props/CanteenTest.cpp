// The canteen played by pointers: plates hold food side by side, foam while
// held under the running tap, and feed a pet that comes to them; books pile
// up, and a pile goes onto the shelf or into the basket only when it fits.
#include <gtest/gtest.h>

#include "PaletteDrag.h"
#include "PropRoomFixture.h"
#include "characters/PetBehaviour.h"
#include "core/surfaces/IEShelf.h"
#include "objects/IOBasket.h"
#include "objects/IOEatable.h"
#include "props/IOBook.h"
#include "props/IOWaterTap.h"
#include "props/kitchen/IOPlate.h"
#include "ShippedGuids.h"

namespace {

// Drives food, plates, a pet and books in a freshly opened CoffeeCafe and checks who ends up as
// whose parent. Each case picks its objects with the lookups, moves them through the base
// fixture's Carry and DropOn, then lets game time pass before it looks at the result. Books sorts
// the room's books into a pile and a lone one, and Pile builds from these the height that the
// BookFitTest cases ask for. The lookups return raw pointers into the open room, so they have to
// be asked again once the room has been left.
class CanteenTest : public PropRoomTest {
 protected:
  void SetUp() override {
    PropRoomTest::SetUp();
    Open("CoffeeCafe");
  }
  Game::IOPlate* LeftPlate() const { return First<Game::IOPlate>(); }
  // Takes the leftmost food whose parent is not a plate. Food just dropped on a plate is skipped,
  // so two calls with a drop between them give two different pieces. Null when none is left.
  Game::IOEatable* FreeFood() const {
    for (auto* e : All<Game::IOEatable>())
      if (!dynamic_cast<Game::IOPlate*>(e->Parent())) return e;
    return nullptr;
  }
  Core::IEShelf* Shelf() const { return Room()->GetComponentInChildren<Core::IEShelf>(); }
  // The room's lying pile (two books) and its lone upright book.
  void Books(Game::IOBook*& pile, Game::IOBook*& lone) const {
    // Cleared first, so a kind that the room lacks reaches the caller as null.
    pile = lone = nullptr;
    for (Game::IOBook* b : All<Game::IOBook>()) {
      // A book resting on another is reached through its bottom book, so only bottoms and single
      // books are sorted here. With several of one kind the rightmost wins, as All runs from left
      // to right.
      if (b->IsStacked()) continue;
      (b->IsChildStackPresent() ? pile : lone) = b;
    }
  }
  // A pile of one to three flat books on the floor, by its bottom book.
  Game::IOBook* Pile(int books) {
    Game::IOBook *pile, *lone;
    Books(pile, lone);
    if (!pile || !lone) return nullptr;
    // One book is the lone upright one turned flat, two is the room's pile as it lies, and three
    // is that pile with the lone book handed straight to its top, without a pointer.
    if (books == 1) {
      lone->SetLocalRotation(engine::Quaternion::Euler(0, 0, Game::IOBook::kFlatAngle));
      return lone;
    }
    if (books == 3) {
      EXPECT_TRUE(Top(pile)->OnHandleInteractee(lone));
    }
    Frames(30);
    return pile;
  }
  // Climbs until the stacked child is missing or is no book; the failed cast ends the loop. The
  // argument must not be null.
  static Game::IOBook* Top(Game::IOBook* b) {
    while (auto* next = dynamic_cast<Game::IOBook*>(b->GetStackedChild())) b = next;
    return b;
  }
  // Counts the bottom book as one, then one for each book above it, using the parameter as the
  // cursor: a pile of three goes 1, 2, 3.
  static int Height(Game::IOBook* b) {
    int n = 1;
    while ((b = dynamic_cast<Game::IOBook*>(b->GetStackedChild()))) ++n;
    return n;
  }
};

TEST_F(CanteenTest, APlateHoldsFoodFoamsUnderTheRunningTapAndFeedsAPetThatComesToIt) {
  Game::IOPlate* plate = LeftPlate();
  ASSERT_NE(plate, nullptr);
  ASSERT_TRUE(plate->petSlot);
  // Held by Ref rather than by a raw pointer, so that the end of the test can ask whether the
  // object still exists.
  engine::Ref<Game::IOEatable> apple(FreeFood());
  ASSERT_TRUE(apple);
  DropOn(apple.get(), plate);
  ASSERT_EQ(plate->Eatables().size(), 1u);
  EXPECT_EQ(apple->Parent(), plate);

  auto* tap = First<Game::IOWaterTap>();
  ASSERT_NE(tap, nullptr);
  Tap(tap->Position());
  ASSERT_TRUE(tap->IsRunning());
  const engine::Vector3 home = plate->Position();
  // Carry aims the bottom of the plate at the target. The finger stays down after 40 frames,
  // because the foam is checked while the plate is still held.
  Carry(plate, {tap->Position().x, tap->Bottom() + 0.3f, 0}, 40, false);
  EXPECT_TRUE(plate->IsFoaming());
  LetGo();
  Seconds(1);
  EXPECT_FALSE(plate->IsFoaming());
  // Half the height is taken off because Carry places the bottom, while home was read from
  // Position.
  Carry(plate, {home.x, home.y - plate->Height() / 2, 0});
  Seconds(1.5);
  ASSERT_EQ(plate->Eatables().size(), 1u);

  auto* pet = dynamic_cast<Game::PetBehaviour*>(
      testing_support::DragOutOfPalette(Room(), Palette(), kPuppy, plate->Position() + engine::Vector3{0, 0.4f, 0}));
  ASSERT_NE(pet, nullptr);
  ASSERT_EQ(plate->Pet(), pet);
  Seconds(0.6);
  const engine::Vector3 slot = plate->petSlot->position();
  // The sign of the pet's x scale picks the side of the slot: plus the offset when positive, minus
  // when mirrored.
  const float side = pet->LocalScale().x > 0 ? Game::IOPlate::kPetSideOffset : -Game::IOPlate::kPetSideOffset;
  EXPECT_NEAR(pet->Position().x, slot.x + side, 1e-3);
  EXPECT_TRUE(pet->IsEating());
  EXPECT_TRUE(plate->Eatables().empty());
  EXPECT_TRUE(plate->IsEatingSoundPlaying());
  Seconds(2.1);
  EXPECT_FALSE(apple) << "the food is eaten up 2 s after the pet starts";
  // 2.7 s have been run since the pet was dropped; the next wait makes it 5.7 s, so the two checks
  // lie on either side of the 5 s.
  EXPECT_TRUE(plate->IsEatingSoundPlaying());
  Seconds(3);
  EXPECT_FALSE(plate->IsEatingSoundPlaying()) << "the eating sound stops after 5 s";
}

TEST_F(CanteenTest, APetAtAnEmptyPlateWaitsAndEatsWhenFoodIsPutOnIt) {
  Game::IOPlate* plate = LeftPlate();
  ASSERT_NE(plate, nullptr);
  auto* pet = dynamic_cast<Game::PetBehaviour*>(
      testing_support::DragOutOfPalette(Room(), Palette(), kPuppy, plate->Position() + engine::Vector3{0, 0.4f, 0}));
  ASSERT_NE(pet, nullptr);
  Seconds(1);
  EXPECT_EQ(plate->Pet(), pet);
  EXPECT_FALSE(pet->IsEating());
  engine::Ref<Game::IOEatable> apple(FreeFood());
  ASSERT_TRUE(apple);
  DropOn(apple.get(), plate);
  // DropOn has already let 1.5 s pass since the release, so this sees the meal under way; the 2.1
  // s below carry it past its end.
  EXPECT_TRUE(pet->IsEating());
  Seconds(2.1);
  EXPECT_FALSE(apple);
}

TEST_F(CanteenTest, APlateKeepsItsFoodAfterTheRoomIsLeftAndOpenedAgain) {
  Game::IOPlate* plate = LeftPlate();
  ASSERT_NE(plate, nullptr);
  DropOn(FreeFood(), plate);
  DropOn(FreeFood(), plate);
  ASSERT_EQ(plate->Eatables().size(), 2u);
  LeaveToTown();
  Open("CoffeeCafe");
  Seconds(1);
  // The plate is looked up again because the earlier pointer belongs to the room that was left.
  plate = LeftPlate();
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->Eatables().size(), 2u);
}

struct FitCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  bool basket;  // else the shelf
  int books;
  bool fits;
};

class BookFitTest : public CanteenTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BookFitTest, APileGoesOntoTheShelfOrIntoTheBasketOnlyWhenItFits) {
  const FitCase c = GetParam();
  Game::IOBook* pile = Pile(c.books);
  ASSERT_NE(pile, nullptr);
  // Makes sure the pile really has the height of the case before its fit is judged.
  ASSERT_EQ(Height(pile), c.books);
  // The cast gives both arms of the conditional one pointer type.
  Core::IEntity* holder = c.basket ? static_cast<Core::IEntity*>(First<Game::IOBasket>()) : Shelf();
  ASSERT_NE(holder, nullptr);
  // The rule is asked directly first, then the drag must come to the same answer through the
  // parent.
  EXPECT_EQ(pile->CanHandle(holder), c.fits);
  DropOn(pile, holder);
  EXPECT_EQ(pile->Parent() == holder, c.fits);
}

INSTANTIATE_TEST_SUITE_P(Piles, BookFitTest,
                         ::testing::Values(FitCase{"OneOnTheShelf", false, 1, true},
                                           FitCase{"TwoOnTheShelf", false, 2, true},
                                           FitCase{"ThreeTooTallForTheShelf", false, 3, false},
                                           FitCase{"OneInTheBasket", true, 1, true},
                                           FitCase{"TwoTooTallForTheBasket", true, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanteenTest, ABookStandingOnTheShelfTakesNoBookButOneLyingFlatDoes) {
  Game::IOBook *flat, *upright;
  Books(flat, upright);
  ASSERT_TRUE(upright && flat);
  Game::IOBook* loose = dynamic_cast<Game::IOBook*>(flat->GetStackedChild());
  ASSERT_NE(loose, nullptr);
  DropOn(upright, Shelf());
  ASSERT_EQ(upright->Parent(), Shelf());
  // The top of the pile comes off and goes onto the book standing on the shelf: refused.
  DropOn(loose, upright);
  EXPECT_FALSE(upright->IsChildStackPresent());
  // Shows that the loose book did leave the pile, so the refusal above comes from the upright book
  // and not from a drag that never took hold.
  EXPECT_FALSE(flat->IsChildStackPresent());
  // Back onto the flat one: it piles.
  DropOn(loose, flat);
  EXPECT_EQ(flat->GetStackedChild(), loose);
}

}  // namespace
