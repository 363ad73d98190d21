// The ambulance bay's machine station, played with a finger: the virus
// analysis machine with its blood-sample handle, the mood machine's seat and
// bars, the standing X-ray machine with its printer and light box.
#include <gtest/gtest.h>

#include <cmath>

#include "PaletteDrag.h"
#include "core/IInputSystem.h"
#include "ShippedGuids.h"
#include "ShippedRoomFixture.h"
#include "characters/CharacterBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "engine/render/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "characters/CharacterMouth.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/ThoughtBubbleScriptable.h"
#include "hospital/IEVirusMachine.h"
#include "hospital/IOAmbulance.h"
#include "hospital/OxygenMask.h"
#include "objects/IEBed.h"
#include "objects/IOAnimatedDoor.h"
#include "hospital/IOMoodMachine.h"
#include "hospital/IOVirus.h"
#include "hospital/IOVirusMachineHandle.h"
#include "hospital/IOXraySheet.h"
#include "hospital/IObjectHolder.h"
#include "hospital/PlatformMover.h"
#include "hospital/XRayMachine.h"
#include "objects/IOChair.h"
#include "objects/IOSimpleTap.h"
#include "props/mechanics/IOAnimatedObjectSpawner.h"

namespace {

using Game::CharacterBehaviour;
using engine::Vector3;

class MachineBay : public ShippedRoomTest {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    BootToTownMap();
    OpenHospitalRoom("AmbulanceBay");
    Find();
    ASSERT_TRUE(station && paramedic);
  }
  void ToStation() { PanTo(station->transform()->position().x); }
  void Find() {
    station = dynamic_cast<Game::PlatformMover*>(Part("MachineStation")->gameObject()->GetComponent<Game::PlatformMover>());
    paramedic = dynamic_cast<CharacterBehaviour*>(Placed(kParamedic));
  }
  engine::Vector2 Screen(Vector3 w) const { return testing_support::ScreenOf(Room(), {w.x, w.y}); }
  float CameraX() const { return Room()->Camera()->transform()->position().x; }
  // Drags the empty floor, as a child pans the room, until `x` is in the middle.
  void PanTo(float x) {
    for (int round = 0; round < 8 && std::fabs(CameraX() - x) > 0.5f; ++round) {
      const float before = CameraX();
      const float y = engine::Screen::height() * 0.8f, w = engine::Screen::width();
      const float dir = x > CameraX() ? -1.0f : 1.0f;
      Run({{{"drag", {{w / 2 - dir * w * 0.3f, y}, {w / 2 + dir * w * 0.3f, y}}}, {"seconds", 0.4}}, {{"seconds", 1.0}}});
      if (std::fabs(CameraX() - before) < 0.05f) break;
    }
  }
  // Presses the object where it is seen and carries it until its centre sits
  // on `target` (a held object rides a little above the finger); lets go
  // unless `hold`.
  // `grip`: where on the object the finger presses, from its position.
  engine::Vector2 CarryOnto(Core::IObject* o, Vector3 target, bool hold = false, Vector3 grip = {0, 0, 0}) {
    engine::Vector2 finger = Screen(o->Position() + grip);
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
    if (!hold) {
      engine::Input::PointerUp(0, finger);
      Frames(40);
    }
    return finger;
  }
  void TapAt(Vector3 w) {
    TapScreen(Screen(w));
    Frames(2);
  }
  // Taps the station's button for a machine and waits for the swap.
  template <class T>
  T* Bring(const char* button) {
    TapObject(button);
    EXPECT_TRUE(RunUntil([&] { return !station->IsSwapping() && dynamic_cast<T*>(station->currMachine.get()); }, 4));
    return dynamic_cast<T*>(station->currMachine.get());
  }
  static bool Playing(engine::Animator* a, const char* state) {
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
  }

  Game::PlatformMover* station = nullptr;
  CharacterBehaviour* paramedic = nullptr;
};

TEST_F(MachineBay, TheVirusMachineAnalysesABloodSampleAndMakesOneVaccine) {
  ToStation();
  auto* machine = dynamic_cast<Game::IEVirusMachine*>(station->currMachine.get());
  ASSERT_NE(machine, nullptr) << "the virus machine stands on the platform from the start";
  auto* handle = dynamic_cast<Game::IOVirusMachineHandle*>(Named("BloodSampleHandle"));
  auto* rack = dynamic_cast<Core::IEntity*>(Named("HandleRack"));
  ASSERT_TRUE(handle && rack);
  const Vector3 at = rack->transform()->position();
  // Pulled far away it stops at its tether, and let go on nothing it goes back.
  const engine::Vector2 finger = CarryOnto(handle, at + Vector3{-5, 2, 0}, true);
  Frames(30);
  const Vector3 p = handle->Position();
  EXPECT_LE(std::hypot(p.x - at.x, p.y - at.y), handle->moveRadius + 0.01f);
  EXPECT_GT(std::hypot(p.x - at.x, p.y - at.y), handle->moveRadius - 0.3f);
  engine::Input::PointerUp(0, finger);
  ASSERT_TRUE(RunUntil([&] { return handle->Parent() == rack; }, 2));

  // The paramedic stands by the machine and takes the handle.
  CarryOnto(paramedic, at + Vector3{-1.8f, 1.0f, 0});
  const engine::Vector2 toHand = CarryOnto(handle, paramedic->MainCollider()->bounds().center, true);
  engine::Input::PointerUp(0, toHand);
  Frames(1);
  const double given = engine::Time::time();
  ASSERT_EQ(handle->Parent(), paramedic) << "the patient holds the handle";
  EXPECT_TRUE(Playing(machine->animator.get(), "anim1"));
  // The viruses pop in 5 s later, one every half second.
  std::vector<double> popped;
  for (auto& ref : machine->viruses) {
    Game::IOVirus* v = ref.get();
    ASSERT_TRUE(RunUntil([&] { return v->transform()->localScale().x > 0; }, 7));
    popped.push_back(engine::Time::time() - given);
  }
  EXPECT_NEAR(popped.front(), Game::IEVirusMachine::kAnalysisSeconds, 0.05);
  for (size_t i = 1; i < popped.size(); ++i) EXPECT_NEAR(popped[i] - popped[i - 1], Game::IEVirusMachine::kPopGap, 0.05);
  ASSERT_TRUE(RunUntil([&] { return machine->canTapOnVirus; }, 2));
  // Every virus burst with a tap; the vaccine comes with the last one only.
  for (size_t i = 0; i < machine->viruses.size(); ++i) {
    Game::IOVirus* v = machine->viruses[i].get();
    EXPECT_EQ(machine->_child.get(), nullptr) << "no vaccine before the last burst";
    for (int tries = 0; tries < 5 && !v->IsPopping(); ++tries) TapAt(v->MainCollider()->bounds().center);
    ASSERT_TRUE(v->IsPopping()) << "virus " << i;
    Seconds(Game::IOVirus::kBurstSeconds + 0.1);
  }
  ASSERT_NE(machine->_child.get(), nullptr);
  EXPECT_TRUE(Playing(machine->animator.get(), "anim2"));
  machine->InstantiateVaccine();
  int vaccines = 0;
  for (auto& [key, o] : Room()->iObjects)
    if (o && o->Parent() == machine) ++vaccines;
  EXPECT_EQ(vaccines, 1) << "one vaccine waits in the slot";
  // Taken out, the machine is idle again.
  Core::IObject* vaccine = machine->_child.get();
  CarryOnto(vaccine, vaccine->Position() + Vector3{-2.5f, -1, 0});
  EXPECT_EQ(machine->_child.get(), nullptr);
  EXPECT_TRUE(Playing(machine->animator.get(), "anim0"));
  // The patient moved away pulls the handle back to its rack.
  paramedic->transform()->SetPosition(paramedic->Position() + Vector3{-4, 0, 0});
  EXPECT_TRUE(RunUntil([&] { return handle->Parent() == rack; }, 2));
}

TEST_F(MachineBay, TheMoodMachineFollowsTheMedicinesOfTheSeatedAdult) {
  ToStation();
  auto* mood = Bring<Game::IOMoodMachine>("MoodButton");
  ASSERT_NE(mood, nullptr);
  // Something that is not an adult does not start it.
  mood->StartMachine(dynamic_cast<Core::IObject*>(Named("Stretcher")));
  EXPECT_FALSE(mood->isMachineOn);
  CarryOnto(paramedic, mood->chair->transform()->position());
  ASSERT_TRUE(mood->chair->IsOccupied());
  ASSERT_TRUE(mood->isMachineOn);
  EXPECT_EQ(mood->character.get(), paramedic);

  // An increase medicine raises its own bar by 0.4..1, then every bar drifts
  // by -0.32..0.32; replayed from the same seed.
  using M = Game::Medicine;
  for (M medicine : {M::IncreaseHealth, M::IncreaseImmunity, M::IncreaseStrength, M::IncreaseEnergy, M::Headache}) {
    SCOPED_TRACE(static_cast<int>(medicine));
    float* values[] = {&mood->healthValue, &mood->immunityValue, &mood->strengthValue, &mood->energyValue};
    float before[4];
    for (int i = 0; i < 4; ++i) before[i] = *values[i] = 1.5f;
    engine::Random::InitState(77);
    const float raise = engine::Random::Range(0.4f, 1.0f);
    float drift[4];
    for (float& d : drift) d = engine::Random::Range(-0.32f, 0.32f);
    engine::Random::InitState(77);
    mood->UpdateMoodData(medicine);
    const int own = static_cast<int>(medicine) - static_cast<int>(M::IncreaseHealth);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(*values[i], before[i] + (i == own ? raise : 0) + drift[i], 1e-5) << i;
  }
  // The limits hold whatever comes.
  for (float start : {0.42f, 3.0f}) {
    mood->healthValue = mood->immunityValue = mood->strengthValue = mood->energyValue = start;
    for (int i = 0; i < 40; ++i) mood->UpdateMoodData(i % 2 ? M::IncreaseHealth : M::AllNormal);
    for (float v : {mood->healthValue, mood->immunityValue, mood->strengthValue, mood->energyValue}) {
      EXPECT_GE(v, Game::IOMoodMachine::kLowest);
      EXPECT_LE(v, Game::IOMoodMachine::kHighest);
    }
  }
  // Level 2 only when every bar is over 2, however high the others are.
  struct Level {
    float h, i, s, e;
    int level;
  };
  for (const Level& c : {Level{3, 3, 3, 1.9f, 1}, Level{2.1f, 2.1f, 2.1f, 2.1f, 2}, Level{3, 3, 3, 0.9f, 0}, Level{1.2f, 1.5f, 1.1f, 2, 1}}) {
    mood->healthValue = c.h, mood->immunityValue = c.i, mood->strengthValue = c.s, mood->energyValue = c.e;
    mood->CalculateMoodAverage();
    EXPECT_EQ(mood->moodLevel, c.level);
  }
  ASSERT_TRUE(RunUntil([&] { return mood->displayRenderer->sprite() == mood->displaySprites[1]; }, 1));
  EXPECT_TRUE(RunUntil([&] { return mood->healthBar->size().y > 1.15f; }, 2)) << "the bars glide to their values";
  // Off the seat: the bars glide back down to their lowest.
  CarryOnto(paramedic, paramedic->Position() + Vector3{-3.5f, 0, 0});
  EXPECT_FALSE(mood->isMachineOn);
  EXPECT_FLOAT_EQ(mood->healthValue, Game::IOMoodMachine::kLowest);
  EXPECT_TRUE(RunUntil([&] { return mood->healthBar->size().y < 0.45f; }, 3));
}

TEST_F(MachineBay, TheXRayMachinePrintsTheSheetShownWhichIsLitInTheLightBoxAndKept) {
  ToStation();
  auto* xray = Bring<Game::XRayMachine>("XRayButton");
  ASSERT_NE(xray, nullptr);
  Game::IOAnimatedObjectSpawner* printer = xray->xRayPrinter.get();
  const Vector3 button = xray->printBtnCollider->bounds().center;
  // While nobody stands in it the button looks pressed but prints nothing.
  engine::Input::PointerDown(0, Screen(button));
  Frames(2);
  EXPECT_EQ(xray->buttonRenderer->sprite(), xray->selectSprite);
  engine::Input::PointerUp(0, Screen(button));
  Frames(2);
  EXPECT_EQ(xray->buttonRenderer->sprite(), xray->unSelectSprite);
  Seconds(1);
  EXPECT_EQ(printer->_child.get(), nullptr);
  EXPECT_FALSE(xray->xRayDisplay->gameObject()->activeSelf());

  CarryOnto(paramedic, xray->standingSurface->transform()->position() + Vector3{0, 1.5f, 0});
  ASSERT_TRUE(xray->isMachineOn);
  ASSERT_TRUE(xray->xRayDisplay->gameObject()->activeSelf());
  // The screen's picture decides the sheet; one with no sheet prints nothing.
  const int shown = xray->xRayDisplay->CurrentState();
  xray->xRayDisplay->SetCurrentState(7);
  EXPECT_EQ(xray->PrintXray(), nullptr);
  EXPECT_TRUE(log.Contains("no sheet for picture 7"));
  xray->xRayDisplay->SetCurrentState(shown);
  TapAt(button);
  ASSERT_TRUE(RunUntil([&] { return printer->_child.get() != nullptr; }, 2));
  auto* sheet = dynamic_cast<Game::IOXraySheet*>(printer->_child.get());
  ASSERT_NE(sheet, nullptr);
  ASSERT_TRUE(RunUntil([&] { return sheet->HeldSystem() != nullptr; }, 2)) << "out of the printer, it can be taken";
  EXPECT_EQ(sheet->GetName(), "XraySheet" + std::to_string(shown));
  EXPECT_FALSE(sheet->IsLit());
  // Into the light box it lights up; picked up again it goes dark.
  auto* box = dynamic_cast<Game::IObjectHolder*>(Named("LightBox"));
  ASSERT_NE(box, nullptr);
  CarryOnto(sheet, box->transform()->position());
  ASSERT_EQ(box->GetHoldObject(), sheet);
  EXPECT_TRUE(sheet->IsLit());
  const engine::Vector2 finger = CarryOnto(sheet, box->transform()->position() + Vector3{0, -1.5f, 0}, true);
  EXPECT_FALSE(sheet->IsLit());
  engine::Input::PointerMove(0, finger + (Screen(box->transform()->position()) - Screen(sheet->Position())));
  Frames(20);
  engine::Input::PointerUp(0, finger + (Screen(box->transform()->position()) - Screen(sheet->Position())));
  Frames(40);
  ASSERT_EQ(box->GetHoldObject(), sheet);
  // Its picture's offset is part of its record and comes back after a restart.
  const Vector3 offset{0.04f, -0.03f, -0.01f};
  sheet->XrayRenderer()->transform()->SetLocalPosition(offset);
  const nlohmann::json record = sheet->ToJSON(nlohmann::json::object());
  EXPECT_EQ(record["name"], sheet->GetName());
  ASSERT_TRUE(record.contains("XrayRendererLocalPosition"));
  Run({{{"pause", true}}});
  Restart();
  OpenHospitalRoom("AmbulanceBay");
  box = dynamic_cast<Game::IObjectHolder*>(Named("LightBox"));
  ASSERT_NE(box, nullptr);
  auto* kept = dynamic_cast<Game::IOXraySheet*>(box->GetHoldObject());
  ASSERT_NE(kept, nullptr) << "the sheet is still in the light box";
  EXPECT_EQ(kept->GetName(), "XraySheet" + std::to_string(shown));
  EXPECT_TRUE(kept->IsLit());
  ExpectNear(kept->XrayRenderer()->transform()->localPosition(), offset);
}

// The whole round: the ambulance brings a patient, who gets oxygen at the
// bed and a blood test at the virus machine, has an X-ray printed into the
// light box, and everything is still there after the app is closed.
TEST_F(MachineBay, APatientBroughtByTheAmbulanceIsTreatedAndKeptAfterARestart) {
  auto* ambulance = dynamic_cast<Game::IOAmbulance*>(Named("Ambulance"));
  ASSERT_NE(ambulance, nullptr);
  DragOnto("Paramedic", "DriverSeat");
  ASSERT_TRUE(ambulance->driver->IsOccupied());
  TapScreen(Screen(ambulance->door->openDoorTouchCollider->bounds().center));
  Frames(2);
  ASSERT_TRUE(ambulance->ambulanceOnWork);
  ASSERT_TRUE(RunUntil([&] { return !ambulance->ambulanceOnWork; }, 10));
  auto* patient = dynamic_cast<CharacterBehaviour*>(ambulance->GetBed()->GetCharacter());
  ASSERT_NE(patient, nullptr);
  const std::string guid = patient->PreferredGuid();

  // Oxygen at the bed beside the mask's hook.
  auto* bed = Part("PatientBed");
  CarryOnto(patient, bed->position() + Vector3{0, 0.8f, 0}, false,
            patient->MainCollider()->bounds().center - patient->Position());
  ASSERT_TRUE(RunUntil([&] { return patient->GetComponentInParent<Game::IEBed>() != nullptr; }, 3));
  auto catalogue = Game::ThoughtBubbleScriptable::InUse();
  ASSERT_NE(catalogue, nullptr);
  patient->thought->ApplyThought(catalogue->GetThoughtBubble(Game::Thought::OxygenMask), true);
  auto* mask = dynamic_cast<Game::OxygenMask*>(Named("OxygenMask"));
  ASSERT_NE(mask, nullptr);
  CarryOnto(mask, patient->GetComponentInChildren<Game::CharacterMouth>()->transform()->position());
  EXPECT_NE(patient->thought->CurrentThought(), Game::Thought::OxygenMask) << "the oxygen mask helped";

  // A blood sample at the virus machine: its viruses burst, a vaccine comes.
  ToStation();
  auto* machine = dynamic_cast<Game::IEVirusMachine*>(station->currMachine.get());
  auto* handle = dynamic_cast<Game::IOVirusMachineHandle*>(Named("BloodSampleHandle"));
  ASSERT_TRUE(machine && handle);
  const Vector3 rack = Part("HandleRack")->position();
  CarryOnto(patient, rack + Vector3{-1.8f, 1.0f, 0}, false, patient->MainCollider()->bounds().center - patient->Position());
  CarryOnto(handle, patient->MainCollider()->bounds().center);
  ASSERT_EQ(handle->Parent(), patient);
  ASSERT_TRUE(RunUntil([&] { return machine->canTapOnVirus; }, 9));
  for (auto& ref : machine->viruses) {
    Game::IOVirus* v = ref.get();
    for (int tries = 0; tries < 5 && !v->IsPopping(); ++tries) TapAt(v->MainCollider()->bounds().center);
    Seconds(Game::IOVirus::kBurstSeconds + 0.1);
  }
  EXPECT_NE(machine->_child.get(), nullptr) << "a vaccine";

  // An X-ray of the patient, put up in the light box.
  auto* xray = Bring<Game::XRayMachine>("XRayButton");
  ASSERT_NE(xray, nullptr);
  CarryOnto(patient, xray->standingSurface->transform()->position() + Vector3{0, 1.5f, 0}, false,
            patient->MainCollider()->bounds().center - patient->Position());
  ASSERT_TRUE(xray->isMachineOn);
  TapAt(xray->printBtnCollider->bounds().center);
  Game::IOAnimatedObjectSpawner* printer = xray->xRayPrinter.get();
  ASSERT_TRUE(RunUntil([&] { return printer->_child.get() && printer->_child->HeldSystem(); }, 2));
  auto* box = dynamic_cast<Game::IObjectHolder*>(Named("LightBox"));
  CarryOnto(printer->_child.get(), box->transform()->position());
  ASSERT_TRUE(box->IsObjectPresent());

  Run({{{"pause", true}}});
  Restart();
  OpenHospitalRoom("AmbulanceBay");
  EXPECT_NE(Placed(guid), nullptr) << "the patient is still in the room";
  box = dynamic_cast<Game::IObjectHolder*>(Named("LightBox"));
  ASSERT_NE(box, nullptr);
  auto* sheet = dynamic_cast<Game::IOXraySheet*>(box->GetHoldObject());
  ASSERT_NE(sheet, nullptr) << "the sheet is still in the light box";
  EXPECT_TRUE(sheet->IsLit());
}

}  // namespace
