// Every seat of the shipped rooms keeps the adult sat on it: after leaving the
// room and after the app has been closed and started again, the adult is on
// the same seat, seated.
#include <gtest/gtest.h>

#include "PaletteDrag.h"
#include "ShippedRoomFixture.h"
#include "characters/PaletteObject.h"
#include "creators/play/GameSystemHandler.h"
#include "objects/IOChair.h"
#include "ShippedGuids.h"

namespace {

// Seats one adult by dragging her out of the palette and runs the same check three times: once
// placed, once reopened and once restarted. The check looks up seat and adult by name and key each
// time, because every opening of the room brings new objects. The adults already standing about
// are cleared first.
struct SeatCase {
  const char* scene;
  const char* seat;  // an IOChair's name in the room
};

std::ostream& operator<<(std::ostream& os, const SeatCase& c) { return os << c.scene << " " << c.seat; }

class ShippedRoomSeatTest : public ShippedRoomTest, public ::testing::WithParamInterface<SeatCase> {
 protected:
  Game::IOChair* Seat(const std::string& name) const {
    for (auto* t : Room()->GetComponentsInChildren<Game::IOChair>(true))
      if (t->GetName() == name) return t;
    return nullptr;
  }
  // Waits before looking, so that the move onto the seat can end. A failed assert in here returns
  // from this helper only, and the calling test goes on to its next step.
  void ExpectSeated(const SeatCase& c, const char* when) {
    SCOPED_TRACE(when);
    Seconds(1.5);
    Game::IOChair* seat = Seat(c.seat);
    ASSERT_NE(seat, nullptr);
    Game::PaletteObject* girl = Placed(kGirl);
    ASSERT_NE(girl, nullptr) << "the adult is gone";
    EXPECT_EQ(girl->Parent(), seat);
    // The link is checked from both ends, since the adult's parent and the seat's child are kept
    // separately.
    EXPECT_EQ(seat->child.get(), girl);
    EXPECT_EQ(girl->CurrentStateName(), "Sit");
  }
};

TEST_P(ShippedRoomSeatTest, AnAdultSatOnTheSeatIsFoundThereAfterLeavingAndAfterARestart) {
  const SeatCase c = GetParam();
  BootToTownMap();
  NoCharactersStanding();
  Open(c.scene);
  Game::IOChair* seat = Seat(c.seat);
  ASSERT_NE(seat, nullptr);
  auto* play = Room()->Handler<Game::GameSystemHandler>();
  ASSERT_NE(play, nullptr);
  ASSERT_NE(testing_support::DragOutOfPalette(Room(), play->palette.get(), kGirl,
                                              seat->Position() + engine::Vector3{0, 0.5f, 0}),
            nullptr);
  // Shows that she was seated to begin with, so a later failure points to saving or restoring.
  ExpectSeated(c, "placed");

  LeaveToTown();
  Open(c.scene);
  ExpectSeated(c, "reopened");

  LeaveToTown();
  Restart();
  Open(c.scene);
  ExpectSeated(c, "after a restart");
}

INSTANTIATE_TEST_SUITE_P(EverySeat, ShippedRoomSeatTest,
                         ::testing::Values(SeatCase{"Clinic", "WaitingChair"}, SeatCase{"Jukebar", "PianoStool"},
                                           SeatCase{"ClothesShop", "TattooChair"},
                                           SeatCase{"Mansion02", "SeeSawSeatLeft"},
                                           SeatCase{"Mansion02", "SeeSawSeatRight"}));

}  // namespace
