// The ground floor's treatment wall, played with a finger: the dental drill
// and the defibrillator pads on their racks, the syringe bottles and the
// injection syringe, and the racks as they were left after leaving the room
// and after a restart.
#include <gtest/gtest.h>

#include <cmath>

#include "HospitalRoomFixture.h"
#include "ShippedGuids.h"
#include "ShippedRoomFixture.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterMouth.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/ThoughtBubbleScriptable.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "LooseItem.h"
#include "characters/PetBehaviour.h"
#include "hospital/IOAcidityMachine.h"
#include "hospital/IOSimpleInjection.h"
#include "objects/IOBottle.h"
#include "hospital/IODentalMachineTool.h"
#include "props/mechanics/ClampedDraggableObject.h"
#include "hospital/IOLaserGun.h"
#include "hospital/IOPainMachine.h"
#include "hospital/IOVirus.h"
#include "hospital/IOVirusMachine.h"
#include "hospital/IOHover.h"
#include "hospital/IOShockPad.h"
#include "hospital/IOSyringeBottle.h"
#include "hospital/IObjectHolder.h"
#include "hospital/SyringeHoverAction.h"

namespace {

using Game::CharacterBehaviour;
using Game::Thought;

// Plays the ground floor's shipped equipment with simulated pointer input, so presses and drags
// pass through the game's own input handling. SetUp boots, opens the room and lets Find look up
// the patient and the tools; Find must run again whenever the room has been reloaded. CarryTo
// presses and drags a tool, MoveBy continues the same drag and LetGo ends it, with `held` keeping
// the finger's last screen position between them. PetSyringe uses the same finger in another room,
// and TreatmentWallLayout only compares rectangles on the screen.
class TreatmentWall : public ShippedRoomTest {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    BootToTownMap();
    Open("GroundFloor");
    Seconds(1);
    Find();
  }
  // A name that is missing or belongs to another type leaves its pointer null, so each test first
  // asserts the ones it uses.
  void Find() {
    patient = dynamic_cast<CharacterBehaviour*>(Placed(kPregnant));
    drill = dynamic_cast<Game::IODentalMachineTool*>(Named("DentalDrill"));
    pads = dynamic_cast<Game::IOShockPad*>(Named("ShockPads"));
    syringe = dynamic_cast<Game::IOHover*>(Named("Syringe"));
  }
  engine::Vector2 Screen(engine::Vector3 w) const { return testing_support::ScreenOf(Room(), {w.x, w.y}); }
  static engine::Vector3 Centre(Core::IObject* o) { return o->InteracteeCollider()->bounds().center; }
  // Presses the tool where it is seen and carries it until its hovering area
  // sits on `target`.
  void CarryTo(Core::IObject* tool, engine::Vector3 target) {
    engine::Vector2 finger = Screen(Centre(tool));
    engine::Input::PointerDown(0, finger);
    Frames(2);
    // Each round measures how far the tool's centre still is from the target and moves the finger
    // by that much. If the tool ends 20 pixels short after the first round, the second moves the
    // finger 20 pixels further, so an offset between finger and tool is made up for.
    for (int round = 0; round < 4; ++round) {
      const engine::Vector2 goal = finger + (Screen(target) - Screen(Centre(tool)));
      for (int i = 1; i <= 10; ++i) {
        // Ten small moves, one per frame, make this a drag and not a leap.
        engine::Input::PointerMove(0, finger + (goal - finger) * (static_cast<float>(i) / 10));
        Frames(1);
      }
      finger = goal;
      // Lets the tool catch up with the finger; measuring too early would take its lag for an
      // error and overshoot.
      Frames(5);
    }
    held = finger;
  }
  void MoveBy(engine::Vector2 world) {
    // Turns a world distance into pixels by projecting two points and subtracting them, so the
    // camera's own position drops out.
    const engine::Vector2 a = Screen({0, 0, 0}), b = Screen({world.x, world.y, 0});
    const engine::Vector2 from = held;
    held = held + (b - a);
    for (int i = 1; i <= 10; ++i) {
      engine::Input::PointerMove(0, from + (held - from) * (static_cast<float>(i) / 10));
      Frames(1);
    }
  }
  // Runs until `o` has stood still for a few frames.
  bool Settled(Core::IObject* o) {
    engine::Vector3 last = o->Position();
    // Counts frames in a row without movement. Any movement sets it back to 0, so a short pause
    // during a fall does not pass as landed; after five seconds the result is false.
    int still = 0;
    return RunUntil([&] {
      const engine::Vector3 now = o->Position();
      still = (now - last).magnitude() < 1e-4f ? still + 1 : 0;
      last = now;
      return still >= 5;
    }, 5);
  }
  void LetGo() {
    engine::Input::PointerUp(0, held);
    // Half a second or so for the tool to drop or return to its rack before the test looks at it.
    Frames(30);
  }
  void Complaint(Thought t) {
    // Held in the fixture, so the catalogue stays alive as long as the test that uses its bubbles.
    catalogue = Game::ThoughtBubbleScriptable::InUse();
    ASSERT_NE(catalogue, nullptr);
    patient->thought->ApplyThought(catalogue->GetThoughtBubble(t), true);
    // Makes sure the complaint was really taken on; otherwise a later check that it is gone would
    // prove nothing.
    ASSERT_EQ(patient->thought->CurrentThought(), t);
  }
  Thought Current() const { return patient->thought->CurrentThought(); }
  Core::IEntity* RackOf(const char* name) { return dynamic_cast<Core::IEntity*>(Named(name)); }

  CharacterBehaviour* patient = nullptr;
  Game::IODentalMachineTool* drill = nullptr;
  Game::IOShockPad* pads = nullptr;
  Game::IOHover* syringe = nullptr;
  engine::Vector2 held;
  std::shared_ptr<Game::ThoughtBubbleScriptable> catalogue;
};

TEST_F(TreatmentWall, TheDrillChecksAPatientsTeethAndGoesBackToItsRack) {
  ASSERT_TRUE(patient && drill);
  auto* rack = RackOf("DrillRack");
  ASSERT_EQ(drill->Parent(), rack);
  Complaint(Thought::DentalCheckup);
  auto* mouth = patient->GetComponentInChildren<Game::CharacterMouth>();
  CarryTo(drill, mouth->transform()->position());
  ASSERT_EQ(drill->hoverInteractor.get(), mouth);
  EXPECT_EQ(Current(), Thought::DentalCheckup);
  MoveBy({2.5f, 0.5f});
  EXPECT_NE(Current(), Thought::DentalCheckup) << "cured as the drill leaves the mouth";
  // Pulled far down-left it stops at its tether.
  MoveBy({-6, -3});
  const engine::Vector3 d = drill->Position() - rack->transform()->position();
  // Measured from the rack in the x-y plane, with a small allowance for rounding.
  EXPECT_LE(std::hypot(d.x, d.y), drill->moveRadius + 0.01f);
  LetGo();
  EXPECT_EQ(drill->Parent(), rack);
}

TEST_F(TreatmentWall, ThePadsShockAPatientAndGoBack) {
  ASSERT_TRUE(patient && pads);
  Complaint(Thought::ShockPad);
  CarryTo(pads, Centre(patient));
  // Checked before the release, since the pads work on contact.
  EXPECT_NE(Current(), Thought::ShockPad);
  LetGo();
  EXPECT_EQ(pads->Parent(), RackOf("PadRack"));
  EXPECT_FALSE(patient->isSpecialAnimation);
}

TEST_F(TreatmentWall, ASyringeFilledFromABottleCuresAStomachAche) {
  ASSERT_TRUE(patient && syringe);
  auto* action = syringe->GetComponent<Game::SyringeHoverAction>();
  auto* red = dynamic_cast<Game::IOSyringeBottle*>(Named("SyringeBottleRed"));
  ASSERT_TRUE(action && red);
  Complaint(Thought::StomachSyringe);
  CarryTo(syringe, Centre(red));
  ASSERT_EQ(syringe->hoverInteractor.get(), red);
  ASSERT_TRUE(RunUntil([&] { return action->IsCarrierFull(); }, 3));
  EXPECT_TRUE(Game::SyringeHoverAction::SameColour(action->liquidColor, red->liquidColor));
  engine::Input::PointerUp(0, held);
  // The syringe must lie still before it is picked up again, because CarryTo presses where the
  // tool is at that moment.
  ASSERT_TRUE(Settled(syringe)) << "landed";
  CarryTo(syringe, Centre(patient));
  ASSERT_EQ(syringe->hoverInteractor.get(), patient);
  // CarryTo runs for 62 frames, some of them already over the patient, so the injection has begun.
  // If it took much longer, the syringe could be empty before this check.
  EXPECT_EQ(Current(), Thought::StomachSyringe) << "a full syringe has not given its injection yet";
  ASSERT_TRUE(RunUntil([&] { return Current() != Thought::StomachSyringe; }, 4));
  EXPECT_TRUE(action->IsCarrierEmpty());
  LetGo();
}

TEST_F(TreatmentWall, TheRacksAreAsTheyWereLeftAfterLeavingAndAfterARestart) {
  ASSERT_TRUE(drill && pads);
  auto* blueSlot = dynamic_cast<Game::IObjectHolder*>(Named("BottleSlotBlue"));
  auto* blue = Named("SyringeBottleBlue");
  ASSERT_TRUE(blueSlot && blue);
  // Confirms that the bottle starts in its slot, so that the empty slot later on is the result of
  // taking it out.
  ASSERT_EQ(blueSlot->GetHoldObject(), blue);
  // The blue bottle taken down to the floor; the drill used and let go.
  CarryTo(blue, {-1.5f, -7.0f, 0});
  LetGo();
  ASSERT_FALSE(blueSlot->IsObjectPresent());
  // The drill is used as well, to show that a tool which returned to its rack is kept there,
  // unlike the bottle left on the floor.
  CarryTo(drill, Centre(patient));
  LetGo();
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    // The pointers from before belong to the room that was left, so the objects are looked up
    // again.
    Find();
    ASSERT_TRUE(drill && pads);
    EXPECT_EQ(drill->Parent(), RackOf("DrillRack"));
    EXPECT_EQ(pads->Parent(), RackOf("PadRack"));
    auto* slot = dynamic_cast<Game::IObjectHolder*>(Named("BottleSlotBlue"));
    ASSERT_NE(slot, nullptr);
    // The slot must stay empty after loading, not be refilled with the bottle it was shipped with.
    EXPECT_FALSE(slot->IsObjectPresent());
    for (const char* c : {"BottleSlotRed", "BottleSlotGreen"}) {
      auto* s = dynamic_cast<Game::IObjectHolder*>(Named(c));
      ASSERT_NE(s, nullptr);
      EXPECT_TRUE(s->IsObjectPresent()) << c;
    }
    // Counts the blue bottles in the whole room: none would mean it was lost, and two that the
    // room's own bottle came back beside the saved one.
    int blues = 0;
    for (auto& [key, o] : Room()->iObjects) {
      if (!o || o->GetName() != "SyringeBottleBlue") continue;
      ++blues;
      EXPECT_LT(o->Position().y, -6.0f) << "still on the floor";
    }
    EXPECT_EQ(blues, 1);
  };
  LeaveToTown();
  Open("GroundFloor");
  Seconds(1);
  check("back in the room");
  // The restart comes after the first return, so what is checked here has been through both
  // leaving and restarting.
  Restart();
  Open("GroundFloor");
  Seconds(1);
  check("after a restart");
}

// The packaged machine screens, started as the scanning station starts
// them for a patient with their complaint, and played with a finger.
TEST_F(TreatmentWall, ThePainScreensLaserBurnsEveryMarkAndCuresThePatient) {
  ASSERT_NE(patient, nullptr);
  Complaint(Thought::IntestinePain);
  auto* machine = MakeLooseItem<Game::IOPainMachine>(Room(), "98256afaf035c7d0b6a6cc3b60fd9084", {1.6f, -2.6f, 3.4f});
  ASSERT_NE(machine, nullptr);
  ASSERT_EQ(machine->painObjects.size(), 9u);
  machine->StartGame(patient);
  ASSERT_TRUE(RunUntil([&] { return machine->PainsShown() > 0; }, 2));
  Game::IOLaserGun* laser = machine->laserGun.get();
  ASSERT_NE(laser, nullptr);
  // Takes the shown marks to be the first PainsShown entries of the list.
  for (int i = 0; i < machine->PainsShown(); ++i) {
    Core::IObject* pain = machine->painObjects[static_cast<size_t>(i)].get();
    // After each release the laser travels back, and pressing it on the way would miss it.
    ASSERT_TRUE(Settled(laser));
    CarryTo(laser, Centre(pain));
    ASSERT_EQ(laser->hoverInteractor.get(), pain) << i;
    // The last mark wins the game and thereby takes the laser out of the finger, so the end of the
    // drag also ends the wait.
    ASSERT_TRUE(RunUntil([&] { return pain->LocalScale().x <= 0 || !laser->IsSelected(); }, 5)) << i;
    engine::Input::PointerUp(0, held);
    Frames(2);
  }
  EXPECT_TRUE(machine->isGameOver);
  EXPECT_NE(Current(), Thought::IntestinePain);
  EXPECT_FALSE(laser->IsSelected()) << "the won game ends the laser's drag";
  EXPECT_TRUE(machine->gameCompletePanel->activeSelf());
}

TEST_F(TreatmentWall, TheVirusScreensVirusesBurstUnderTapsAndCureThePatient) {
  ASSERT_NE(patient, nullptr);
  Complaint(Thought::StomachVirus);
  auto* machine = MakeLooseItem<Game::IOVirusMachine>(Room(), "fe4bbac64b9cce0f68a807c2112c164c", {1.6f, -2.6f, 3.4f});
  ASSERT_NE(machine, nullptr);
  machine->StartGame(patient);
  auto shown = [&] {
    int n = 0;
    for (auto& v : machine->viruses) n += v->LocalScale().x > 0.99f;
    return n;
  };
  // Waits for the complete set, since a virus still growing might not take its tap.
  ASSERT_TRUE(RunUntil([&] { return shown() == static_cast<int>(machine->viruses.size()); }, 6));
  for (auto& v : machine->viruses) {
    // Roaming: tapped where it is now, twice in a row.
    const engine::Vector2 at = Screen(Centre(v.get()));
    // The second tap lands on a virus that is already bursting and must not count; the total
    // checked below equals the number of viruses.
    TapScreen(at);
    TapScreen(at);
  }
  ASSERT_TRUE(RunUntil([&] { return machine->isGameOver; }, 3));
  EXPECT_EQ(machine->Burst(), static_cast<int>(machine->viruses.size()));
  EXPECT_NE(Current(), Thought::StomachVirus);
}

TEST_F(TreatmentWall, TheAcidityTestIsWonByHoldingTheHandleInTheGreenBand) {
  ASSERT_NE(patient, nullptr);
  Complaint(Thought::StomachMedicine);
  auto* machine = MakeLooseItem<Game::IOAcidityMachine>(Room(), "9876e4654b3d861453a868c2d365e751", {1.6f, -2.6f, 3.4f});
  ASSERT_NE(machine, nullptr);
  machine->StartGame(patient);
  // Gives the started game two frames before its handle is looked up and grabbed.
  Frames(2);
  Game::ClampedDraggableObject* handle = machine->handler.get();
  ASSERT_NE(handle, nullptr);
  engine::Transform* band = machine->safeCollider->transform();
  const engine::Vector3 zone = band->position();
  // Slid down through the red and orange into the green band and held there.
  CarryTo(handle, zone);
  EXPECT_NEAR(handle->Position().y, zone.y, 0.18f) << "in the green band";
  // Read while the finger still holds the handle in the band, before the game is won.
  const engine::Color liquid = machine->liquidRenderer->color();
  EXPECT_GT(liquid.g, liquid.r) << "the liquid takes the green under the handle";
  ASSERT_TRUE(RunUntil([&] { return machine->isGameOver; }, 3));
  EXPECT_NE(Current(), Thought::StomachMedicine);
  engine::Input::PointerUp(0, held);
  Frames(2);
  EXPECT_TRUE(handle->IsStatic()) << "won, the handle stays put";
}

// The pet clinic's syringe: over a pet it draws blood, over the sample
// bottle it empties into it and lets itself go.
class PetSyringe : public TreatmentWall {
 protected:
  void SetUp() override {
    // Goes straight to ShippedRoomTest, because TreatmentWall's SetUp would open the ground floor.
    // Find is not called, so the inherited tool pointers stay null here and only the finger
    // helpers are used.
    ShippedRoomTest::SetUp();
    BootToTownMap();
    Open("PetClinic");
    Seconds(1);
  }
};

TEST_F(PetSyringe, ItDrawsBloodFromAPetAndEmptiesItIntoTheBottleOnce) {
  auto* syringe = dynamic_cast<Game::IOSimpleInjection*>(Named("PetSyringe"));
  auto* bottle = dynamic_cast<Game::IOBottle*>(Named("SampleBottle"));
  auto pets = Room()->GetComponentsInChildren<Game::PetBehaviour>(false);
  ASSERT_TRUE(syringe && bottle && !pets.empty());
  Game::PetBehaviour* pet = pets.front();
  // Carrying the syringe over a pet is enough to start drawing; the test makes no direct call to
  // fill it.
  CarryTo(syringe, Centre(pet));
  ASSERT_TRUE(RunUntil([&] { return !syringe->IsEmpty(); }, 4)) << "blood drawn";
  CarryTo(syringe, Centre(bottle));
  ASSERT_TRUE(RunUntil([&] { return syringe->IsEmpty(); }, 4));
  // The syringe lets go once by itself, although it stays over the bottle.
  EXPECT_EQ(syringe->SelfReleases(), 1);
  EXPECT_FALSE(syringe->IsSelected()) << "let go though the finger is still down";
  EXPECT_GT(bottle->GetFilledValue(), 0.0f);
  engine::Input::PointerUp(0, held);
  Frames(30);
  // Lifting the finger afterwards must not be counted as another self-release.
  EXPECT_EQ(syringe->SelfReleases(), 1);
}

struct Shape {
  int w, h;
};

// The wall's racks and tools are on screen and clear of the room's controls
// (everything the camera carries) at each screen shape.
class TreatmentWallLayout : public ShippedRoomTest, public testing::WithParamInterface<Shape> {
 protected:
  // Projects two opposite corners of the bounds and spans the rectangle between them, in pixels.
  static engine::Rect OnScreenRect(engine::Bounds b) {
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  // Strict comparisons, so rectangles that only touch do not overlap: one ending at x = 100 is
  // clear of one starting at 100.
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  }
};

TEST_P(TreatmentWallLayout, RacksAndToolsAreOnScreenAndClearOfTheControls) {
  // Set before booting, so the menus and the room are laid out for this shape from the start.
  engine::Screen::SetSize(GetParam().w, GetParam().h);
  BootToTownMap();
  Open("GroundFloor");
  Seconds(1);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  std::vector<std::pair<std::string, engine::Rect>> controls;
  engine::Transform* cam = engine::Camera::main()->transform();
  for (auto* r : cam->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    if (!r->isActiveAndEnabled() || !r->sprite()) continue;
    const engine::Rect rect = OnScreenRect(r->bounds());
    // Panels parked off screen and full-screen backdrops are not controls.
    if (rect.xMax() <= 0 || rect.xMin() >= w || rect.yMax() <= 0 || rect.yMin() >= h) continue;
    // Leaves out anything above 30 percent of the screen, which at 1280x720 is 276480 square
    // pixels.
    if (rect.width * rect.height > 0.3f * w * h) continue;
    controls.emplace_back(r->gameObject()->GetName(), rect);
  }
  // The two screen buttons, 140 pixels square round their centres.
  for (const char* ui : {"BackButton", "CameraButton"}) {
    float x = 0, y = 0;
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf(ui, x, y)) << ui;
    controls.emplace_back(ui, engine::Rect{x - 70, y - 70, 140, 140});
  }
  // The two buttons alone make two, so at least one control must have been found under the camera;
  // otherwise the filters above have dropped too much.
  ASSERT_GE(controls.size(), 3u);
  for (const char* name : {"DentalDrill", "ShockPads", "SyringeBottleRed", "SyringeBottleBlue", "SyringeBottleGreen",
                           "Syringe", "DrillRack", "PadRack"}) {
    Core::IObject* o = Named(name);
    ASSERT_NE(o, nullptr) << name;
    // Prefers the area that answers to touch and falls back to the interaction collider where an
    // object has none.
    const engine::Rect r = OnScreenRect(o->TouchCollider() ? o->TouchCollider()->bounds() : o->InteracteeCollider()->bounds());
    EXPECT_TRUE(r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= w && r.yMax() <= h) << name << " off screen";
    for (const auto& [c, cr] : controls) EXPECT_FALSE(Overlap(r, cr)) << name << " under " << c;
  }
}

// One 16:9 screen, one 4:3 and one wider than 2:1, so both narrow and wide layouts are tried.
INSTANTIATE_TEST_SUITE_P(Shapes, TreatmentWallLayout,
                         testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{1560, 720}),
                         [](const testing::TestParamInfo<Shape>& i) {
                           // Names each case by its size, such as 1280x720; gtest allows only
                           // letters, digits and underscores here.
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
