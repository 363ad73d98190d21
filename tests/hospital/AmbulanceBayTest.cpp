// The ambulance bay, played with a finger: the ambulance leaves only with a
// driver seated, its stretcher in and its front door closed, drives out and
// back with a new patient from the town on the stretcher, and the room keeps
// its ambulance as it was left. The oxygen mask on its hook beside the bed.
#include <gtest/gtest.h>

#include <cmath>

#include "HospitalRoomFixture.h"
#include "ShippedGuids.h"
#include "ShippedRoomFixture.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterMouth.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/ThoughtBubbleScriptable.h"
#include "characters/palette/BatchPaletteContent.h"
#include "characters/palette/CharacterPalette.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "hospital/IOAmbulance.h"
#include "hospital/CareObjects.h"
#include "hospital/IObjectHolder.h"
#include "hospital/OxygenMask.h"
#include "objects/IEBed.h"
#include "objects/IOAnimatedDoor.h"
#include "objects/IOChair.h"

namespace {

using Game::CharacterBehaviour;
using Game::IOAmbulance;
using Game::Thought;

class AmbulanceBay : public ShippedRoomTest {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    BootToTownMap();
    OpenHospitalRoom("AmbulanceBay");
    Find();
  }
  void Find() {
    ambulance = dynamic_cast<IOAmbulance*>(Named("Ambulance"));
    paramedic = dynamic_cast<CharacterBehaviour*>(Placed(kParamedic));
  }
  engine::Vector2 Screen(engine::Vector3 w) const { return testing_support::ScreenOf(Room(), {w.x, w.y}); }
  void TapAt(engine::Vector3 world) { TapScreen(Screen(world)); }
  // The front door is tapped where the child sees it (its open edge while open).
  void TapFrontDoor() {
    Game::IOAnimatedDoor* door = ambulance->door.get();
    engine::Collider2D* c = door->CurrentState() == 1 && door->openDoorTouchCollider.get()
                                ? door->openDoorTouchCollider.get()
                                : door->TouchCollider();
    TapAt(c->bounds().center);
    Frames(2);
  }
  void SeatDriver() {
    DragOnto("Paramedic", "DriverSeat");
    ASSERT_TRUE(ambulance->driver->IsOccupied()) << "the paramedic sits in the driver's seat";
  }
  Game::IObjectHolder* Place() const { return ambulance->holders.front().get(); }
  float X() const { return ambulance->transform()->position().x; }

  IOAmbulance* ambulance = nullptr;
  CharacterBehaviour* paramedic = nullptr;
};

TEST_F(AmbulanceBay, LeavesOnlyWithTheDoorClosedTheDriverSeatedAndTheStretcherIn) {
  ASSERT_TRUE(ambulance && paramedic);
  ASSERT_TRUE(Place()->IsObjectPresent());
  ASSERT_EQ(ambulance->door->CurrentState(), 1) << "parked with its door open";
  // Nobody at the wheel: closing the door only closes it.
  TapFrontDoor();
  EXPECT_EQ(ambulance->door->CurrentState(), 0);
  Seconds(1.5);
  EXPECT_FALSE(ambulance->ambulanceOnWork);
  EXPECT_FLOAT_EQ(X(), ambulance->startX);
  TapFrontDoor();
  ASSERT_EQ(ambulance->door->CurrentState(), 1);

  SeatDriver();
  // The stretcher taken out onto the floor: an empty place keeps it parked.
  DragOnto("Stretcher", "PatientBed");
  ASSERT_FALSE(Place()->IsObjectPresent());
  TapFrontDoor();
  Seconds(1.5);
  EXPECT_FALSE(ambulance->ambulanceOnWork);
  TapFrontDoor();

  // Back in, and the door closed: off it goes, after a second's wait.
  DragOnto("Stretcher", "StretcherPlace");
  ASSERT_TRUE(Place()->IsObjectPresent());
  TapFrontDoor();
  ASSERT_TRUE(ambulance->ambulanceOnWork);
  const double left = engine::Time::time();
  EXPECT_EQ(ambulance->backDoor->CurrentState(), 0) << "the rear door shuts for the trip";
  EXPECT_FALSE(ambulance->door->TouchCollider()->enabled()) << "nothing is touched on the way";
  Seconds(0.9);
  EXPECT_FLOAT_EQ(X(), ambulance->startX);
  // Tapping the door again on the way changes nothing.
  TapFrontDoor();
  EXPECT_EQ(ambulance->door->CurrentState(), 0);
  ASSERT_TRUE(RunUntil([&] { return X() <= ambulance->endX + 1e-3f; }, 6));
  EXPECT_NEAR(engine::Time::time() - left, IOAmbulance::kStartDelay + IOAmbulance::kDriveSeconds, 0.1);
  ASSERT_TRUE(RunUntil([&] { return !ambulance->ambulanceOnWork; }, 6));
  EXPECT_NEAR(engine::Time::time() - left, IOAmbulance::kStartDelay + 2 * IOAmbulance::kDriveSeconds, 0.1);
  EXPECT_FLOAT_EQ(X(), ambulance->startX);
  EXPECT_EQ(ambulance->backDoor->CurrentState(), 1);
  EXPECT_EQ(ambulance->door->CurrentState(), 1);
  EXPECT_TRUE(ambulance->door->TouchCollider()->enabled());
  // A patient from the town lies on the stretcher with a complaint.
  Game::IEBed* bed = ambulance->GetBed();
  ASSERT_NE(bed, nullptr);
  auto* patient = dynamic_cast<CharacterBehaviour*>(bed->GetCharacter());
  ASSERT_NE(patient, nullptr);
  EXPECT_NE(patient, paramedic);
  EXPECT_TRUE(patient->thought->IsThoughtPresent());
}

}  // namespace
