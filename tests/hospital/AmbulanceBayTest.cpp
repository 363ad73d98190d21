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
#include "engine/render/Camera.h"
#include "foundation/SceneBuilder.h"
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
  // Seats the driver, closes the door and waits until the trip is under way.
  void SetOff() {
    SeatDriver();
    TapFrontDoor();
    ASSERT_TRUE(ambulance->ambulanceOnWork);
  }
  // Presses at a world point, glides to another, and lets go once the held
  // object has caught up.
  void Carry(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector2 a = Screen(from), b = Screen(to);
    engine::Input::PointerDown(0, a);
    Frames(2);
    for (int i = 1; i <= 12; ++i) {
      engine::Input::PointerMove(0, a + (b - a) * (static_cast<float>(i) / 12));
      Frames(1);
    }
    Frames(30);
    engine::Input::PointerUp(0, b);
    Frames(40);
  }
  // Presses the object where it is seen and carries it until its centre sits
  // on `target` (a held object rides a little above the finger), lets go.
  void CarryOnto(Core::IObject* o, engine::Vector3 target) {
    engine::Vector2 finger = Screen(o->Position());
    engine::Input::PointerDown(0, finger);
    Frames(2);
    for (int round = 0; round < 4; ++round) {
      const engine::Vector2 goal = finger + (Screen(target) - Screen(o->Position()));
      for (int i = 1; i <= 10; ++i) {
        engine::Input::PointerMove(0, finger + (goal - finger) * (static_cast<float>(i) / 10));
        Frames(1);
      }
      finger = goal;
      Frames(5);
    }
    engine::Input::PointerUp(0, finger);
    Frames(30);
  }
  Game::OxygenMask* Mask() const { return dynamic_cast<Game::OxygenMask*>(Named("OxygenMask")); }
  Core::IEntity* Hook() const { return dynamic_cast<Core::IEntity*>(Named("MaskHook")); }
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

TEST_F(AmbulanceBay, ThePoolSkipsPeopleInTheRoomAndFallsBackToTheBatchesFirst) {
  ASSERT_TRUE(ambulance && paramedic);
  struct Case {
    const char* what;
    std::vector<std::string> pool;
    std::string drawn;
    size_t mostLeft;
  };
  // The paramedic stands in the room; the grandma is in no room.
  const Case cases[] = {
      {"one GUID in the room: dropped, nothing drawn", {kParamedic}, "", 0},
      {"every GUID in the room: each dropped", {kParamedic, kParamedic, kParamedic}, "", 0},
      {"the one not in the room is taken", {kParamedic, kGrandma}, kGrandma, 2},
      {"an empty pool draws nothing", {}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ambulance->allPatientCharacterGuids = c.pool;
    EXPECT_EQ(ambulance->DrawPatientGuid(), c.drawn);
    EXPECT_LE(ambulance->allPatientCharacterGuids.size(), c.mostLeft);
  }
  // With nothing drawn the patient is the first of the palette's batch.
  auto* palette = dynamic_cast<Game::CharacterPalette*>(builder()->characterPalette.get());
  ASSERT_TRUE(palette && palette->content.get());
  Game::PaletteObject* first = palette->content->GetCharacterFromCurrentBatch();
  ASSERT_NE(first, nullptr);
  ambulance->allPatientCharacterGuids = {kParamedic};
  EXPECT_EQ(ambulance->GetPatient(), first);
  EXPECT_EQ(ambulance->GetBed()->GetCharacter(), first);
  // A stretcher that already carries someone brings nobody new.
  ambulance->allPatientCharacterGuids = {kGrandma};
  EXPECT_EQ(ambulance->GetPatient(), nullptr);
  EXPECT_EQ(ambulance->allPatientCharacterGuids.size(), 1u);
}

TEST_F(AmbulanceBay, BackDuringATripParksItAndLeavesTheRoom) {
  ASSERT_TRUE(ambulance && paramedic);
  SetOff();
  ASSERT_TRUE(RunUntil([&] { return X() < ambulance->startX - 2; }, 4));
  EXPECT_FALSE(ambulance->OnBackButton()) << "the press is not used up";
  EXPECT_FLOAT_EQ(X(), ambulance->startX);
  Seconds(1);
  EXPECT_FLOAT_EQ(X(), ambulance->startX) << "the trip's moves are stopped";
  LeaveToTown();
  Open("AmbulanceBay", {{"sceneId", "premade_rooms/AmbulanceBay"}, {"slotID", "premade_rooms/"},
                        {"playMode", true}, {"townName", "Hospital"}, {"nextSceneType", "GAME_SCENE"}});
  Seconds(1);
  Find();
  ASSERT_NE(ambulance, nullptr);
  EXPECT_FLOAT_EQ(X(), ambulance->startX);
  EXPECT_FALSE(ambulance->ambulanceOnWork);
}

TEST_F(AmbulanceBay, ARecordWithMorePlacesThanTheAmbulanceHasRestoresOnlyItsOwn) {
  ASSERT_TRUE(ambulance);
  nlohmann::json record = ambulance->ToJSON(nlohmann::json::object());
  ASSERT_EQ(record["children"].size(), ambulance->holders.size());
  EXPECT_EQ(record["children"][0]["objectGuid"], Place()->GetHoldObject()->PrefabGuid());
  const nlohmann::json held = record["children"][0];
  record["children"] = nlohmann::json::array({held, held, {{"objectGuid", "nope"}}});
  ambulance->FromJSON(record);
  EXPECT_TRUE(log.Contains("the rest are ignored"));
  EXPECT_TRUE(Place()->IsObjectPresent());
  int stretchers = 0;
  for (auto& [key, o] : Room()->iObjects)
    if (o && o->id == Core::ID::STRETCHER) ++stretchers;
  EXPECT_EQ(stretchers, 1) << "the stretcher is restored in place, not made again";
}

TEST_F(AmbulanceBay, ThePatientAndTheStretcherAreBackAfterARestart) {
  ASSERT_TRUE(ambulance && paramedic);
  SetOff();
  ASSERT_TRUE(RunUntil([&] { return !ambulance->ambulanceOnWork; }, 10));
  auto* patient = dynamic_cast<Game::PaletteObject*>(ambulance->GetBed()->GetCharacter());
  ASSERT_NE(patient, nullptr);
  const std::string guid = patient->PreferredGuid();
  // The app is put away (the room is saved) and closed.
  Run({{{"pause", true}}});
  Restart();
  OpenHospitalRoom("AmbulanceBay");
  Find();
  ASSERT_NE(ambulance, nullptr);
  EXPECT_TRUE(Place()->IsObjectPresent());
  EXPECT_NE(Placed(guid), nullptr) << "the patient the ambulance brought is still in the room";
  EXPECT_TRUE(ambulance->driver->IsOccupied()) << "the driver still at the wheel";
}

TEST_F(AmbulanceBay, TheOxygenMaskIsWornAtAMouthAndSpringsBackToItsHook) {
  ASSERT_TRUE(paramedic);
  Game::OxygenMask* mask = Mask();
  ASSERT_TRUE(mask && Hook());
  ASSERT_EQ(mask->Parent(), Hook());
  // Let go on the floor, it goes back to its hook; pulled far, it stops at its tether.
  const engine::Vector3 hook = Hook()->transform()->position();
  Carry(mask->Position(), hook + engine::Vector3{-5, -3, 0});
  EXPECT_EQ(mask->Parent(), Hook());
  // The paramedic lies down on the bed beside the hook, needing oxygen.
  DragOnto("Paramedic", "PatientBed");
  ASSERT_TRUE(RunUntil([&] { return paramedic->GetComponentInParent<Game::IEBed>() != nullptr; }, 3));
  auto catalogue = Game::ThoughtBubbleScriptable::InUse();
  ASSERT_NE(catalogue, nullptr);
  paramedic->thought->ApplyThought(catalogue->GetThoughtBubble(Thought::OxygenMask), true);
  auto* mouth = paramedic->GetComponentInChildren<Game::CharacterMouth>();
  ASSERT_NE(mouth, nullptr);
  CarryOnto(mask, mouth->transform()->position());
  EXPECT_NE(mask->Parent(), Hook()) << "worn";
  EXPECT_NE(paramedic->thought->CurrentThought(), Thought::OxygenMask) << "wearing it cures the complaint";
  // The wearer taken more than three away: the mask comes off and goes home.
  DragOnto("Paramedic", "Portal");
  ASSERT_TRUE(RunUntil([&] { return mask->Parent() == Hook(); }, 3));
}

// The child's way in: the lobby's lower floor has the bay's door.
class AmbulanceBayRoad : public ShippedRoomTest {};

TEST_F(AmbulanceBayRoad, TheLobbysLowerFloorLeadsToTheBayAndBack) {
  BootToTownMap();
  OpenHospitalRoom("GroundFloor");
  TapObject("FloorButtonDown");
  ASSERT_TRUE(RunUntil([&] { return Room()->Camera()->transform()->position().y < -12; }, 4)) << "down on the lower floor";
  Seconds(0.5);
  ASSERT_TRUE(BringOnScreen("GroundFloor/AmbulanceBayPortal/PortalButton"));
  TapObject("GroundFloor/AmbulanceBayPortal/PortalButton");
  ASSERT_TRUE(WaitScene("AmbulanceBay"));
  Seconds(1);
  EXPECT_NE(Named("Ambulance"), nullptr);
  ASSERT_TRUE(BringOnScreen("AmbulanceBay/Portal/PortalButton"));
  TapObject("AmbulanceBay/Portal/PortalButton");
  EXPECT_TRUE(WaitScene("GroundFloor"));
}

}  // namespace
