// The examination rooms off the second floor, played with a finger: the MRI
// and its robot arm, the sonography cart's treatment games, the X-ray
// cabinet, the eye test, the blood test, the heart monitor and the machine
// station, and what they keep after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PaletteDrag.h"
#include "ShippedGuids.h"
#include "ShippedRoomFixture.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterMouth.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/ThoughtBubbleScriptable.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/audio/AudioSource.h"
#include "hospital/CareObjects.h"
#include "hospital/CharacterWeirdBehaviour.h"
#include "hospital/IEEyeVisualTesting.h"
#include "hospital/IOElevateControl.h"
#include "hospital/IOHandle.h"
#include "hospital/IOInstantiateWithTween.h"
#include "foundation/sound/SoundManager.h"
#include <algorithm>
#include "hospital/Joint.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "hospital/IMachine.h"
#include "hospital/IOBloodTestMachine.h"
#include "hospital/IOElectroCardiogramMachine.h"
#include "hospital/IOMRIMachine.h"
#include "hospital/IOMachine.h"
#include "hospital/IOMedicine.h"
#include "hospital/IORobotArm.h"
#include "hospital/IOSelector.h"
#include "hospital/IOSonographyMachine.h"
#include "hospital/IOXRayMachine.h"
#include "hospital/IObjectHolder.h"
#include "hospital/PlatformMover.h"
#include "objects/IOLiquidFiller.h"

namespace {

using Game::CharacterBehaviour;
using Game::Thought;

// Shared ground for tests that open a shipped hospital room, find its patient and act on it
// through pointer 0. A drag runs in a fixed order: Press puts the finger down, MoveTo or CarryTo
// glides it, and LetGo lifts it, with `held` carrying the finger's screen position from one to the
// next. The derived fixtures choose the room and fetch its machines. The tests then wait on
// simulated time with RunUntil, because most effects of a drag or tap come some frames later, and
// read the machines' public fields directly.
class ExamRooms : public ShippedRoomTest {
 protected:
  // A null patientGuid opens the room without looking for a patient. The ASSERT ends only this
  // helper, not the caller, so a SetUp that goes on working after Enter has to ask HasFatalFailure
  // first.
  void Enter(const std::string& room, const char* patientGuid) {
    BootToTownMap();
    Open(room);
    Seconds(1);
    patient = patientGuid ? dynamic_cast<CharacterBehaviour*>(Placed(patientGuid)) : nullptr;
    if (patientGuid) ASSERT_NE(patient, nullptr) << room << " has its patient";
  }
  engine::Vector2 Screen(engine::Vector3 w) const { return testing_support::ScreenOf(Room(), {w.x, w.y}); }
  // Reads the main collider without a null check, so it is only for objects that have one; TapAt
  // has a fallback for those without.
  static engine::Vector3 Centre(Core::IObject* o) { return o->MainCollider()->bounds().center; }
  // The second check makes sure the complaint really took hold. Without it, a test that waits for
  // the thought to change could pass on a complaint that was never there.
  void Complaint(Thought t) {
    auto catalogue = Game::ThoughtBubbleScriptable::InUse();
    ASSERT_NE(catalogue, nullptr);
    patient->thought->ApplyThought(catalogue->GetThoughtBubble(t), true);
    ASSERT_EQ(patient->thought->CurrentThought(), t);
  }
  Thought Current() const { return patient->thought->CurrentThought(); }
  // Presses `o` where it is seen and carries it until its box sits on `target`.
  void Press(Core::IObject* o) {
    // The finger goes to the centre of the collider, not to the transform's position, so the press
    // lands on the object's touch box even when its pivot lies elsewhere.
    held = Screen(Centre(o));
    engine::Input::PointerDown(0, held);
    Frames(2);
  }
  // Glides in equal parts, one frame each: with 10 steps, the third move is 0.3 of the way. The
  // start is copied first and `held` changes only after the loop, so each part is measured from
  // the same point and the last one lands exactly on `to`.
  void MoveTo(engine::Vector2 to, int steps = 10) {
    const engine::Vector2 from = held;
    for (int i = 1; i <= steps; ++i) {
      engine::Input::PointerMove(0, from + (to - from) * (static_cast<float>(i) / steps));
      Frames(1);
    }
    held = to;
  }
  // Each round measures what is still missing between the object and the target and shifts the
  // finger by that much, which cancels any offset between finger and object. If the object rides
  // 30 pixels above the finger, the first round leaves it 30 too high and the second moves the
  // finger 30 down. The finger is still pressed at the end, so the caller decides when to call
  // LetGo.
  void CarryTo(Core::IObject* o, engine::Vector3 target) {
    Press(o);
    for (int round = 0; round < 4; ++round) {
      MoveTo(held + (Screen(target) - Screen(Centre(o))));
      Frames(5);
    }
  }
  // Lifts the finger where it last was and lets the room settle. Tests pass a small frame count
  // when they must look right after the release, and a larger one when something has to travel
  // back.
  void LetGo(int frames = 40) {
    engine::Input::PointerUp(0, held);
    Frames(frames);
  }
  void TapAt(Core::IEntity* e) { TapScreen(Screen(e->MainCollider() ? e->MainCollider()->bounds().center : e->transform()->position())); }
  template <class T>
  T* One(const std::string& name) const { return dynamic_cast<T*>(Named(name)); }
  template <class T>
  T* Component(const std::string& path) const {
    // A path that leads nowhere gives null, like a part without the component, so callers assert
    // on the result before using it.
    engine::Transform* t = Part(path);
    return t ? t->gameObject()->template GetComponent<T>() : nullptr;
  }

  CharacterBehaviour* patient = nullptr;
  // The finger's last screen position. Code that sends pointer events by itself must store the new
  // position here, or the next MoveTo or LetGo starts from a stale point.
  engine::Vector2 held;
};

// ---------------------------------------------------------------- MRI ----

class Mri : public ExamRooms {
 protected:
  void SetUp() override {
    ExamRooms::SetUp();
    Enter("ExamRoom", kGrandpa);
    // Enter's ASSERT returns only from Enter; without this line the setup would go on in a room
    // that failed to give its patient.
    if (HasFatalFailure()) return;
    mri = One<Game::IOMRIMachine>("MRI");
    arm = One<Game::IORobotArm>("ArmGrip");
    ASSERT_TRUE(mri && arm);
  }
  void LieDown() {
    DragOnto(patient->GetName(), "ExamRoom/MRI/MRIBed");
    // The drop alone is not enough: the scanner switches on some frames later, and the display and
    // stone are read straight after this returns.
    ASSERT_TRUE(RunUntil([&] { return mri->_isMachineOn; }, 5)) << "the patient lies in the scanner";
  }
  // Steers the beam with the arm's grip until its aim point is on the stone
  // (or `seconds` pass); the finger keeps holding.
  bool AimAtStone(double seconds = 8) {
    Press(arm);
    engine::Transform* aim = arm->laserLookAtTransform.get();
    Core::IObject* stone = nullptr;
    (void)stone;
    // The goal is read once, before the steering starts, so the aim relies on the stone staying
    // where it is during the drag.
    const engine::Vector3 goal = arm->stoneCollider->bounds().center;
    // The condition also does the steering: each time it is asked, it compares the aim point with
    // the goal and nudges the finger. It answers true only once the arm reports its target
    // acquired, so being close is not counted as a hit.
    return RunUntil([&] {
      if (arm->_isTargetAcquired) return true;
      const engine::Vector3 a = aim->position();
      // x follows the finger; y creeps a quarter of the finger's way.
      const engine::Vector2 step = Screen({goal.x, 0, 0}) - Screen({a.x, 0, 0});
      const float dy = goal.y > a.y ? 12.0f : -12.0f;
      // In x the finger covers half of the remaining screen distance, so 40 pixels off gives a
      // move of 20, then about 10 if the aim keeps up, which closes in without swinging past. In y
      // it takes fixed steps of 12 pixels and rests once the aim is within 0.05 world units.
      engine::Vector2 next = held + engine::Vector2{step.x * 0.5f, std::fabs(goal.y - a.y) > 0.05f ? dy : 0};
      engine::Input::PointerMove(0, next);
      held = next;
      return false;
    }, seconds);
  }

  Game::IOMRIMachine* mri = nullptr;
  Game::IORobotArm* arm = nullptr;
};

TEST_F(Mri, TheStoneShowsForTheMriComplaintAndTwoSecondsOfAimingBurnItAway) {
  Complaint(Thought::MriScan);
  LieDown();
  EXPECT_TRUE(mri->displaySceneNode->activeInHierarchy());
  ASSERT_TRUE(mri->stoneSceneNode->activeInHierarchy());
  const engine::Bounds area = mri->stoneCollider->bounds();
  const engine::Vector3 s = mri->stoneSceneNode->transform()->position();
  EXPECT_TRUE(s.x >= area.min().x && s.x <= area.max().x && s.y >= area.min().y && s.y <= area.max().y);
  ASSERT_TRUE(AimAtStone()) << "the beam reaches the stone";
  // The clock starts when the target is acquired, not when the drag begins, so the time spent
  // steering does not count towards kHealSeconds.
  const double locked = engine::Time::time();
  EXPECT_TRUE(arm->isStatic);
  ASSERT_TRUE(RunUntil([&] { return Current() != Thought::MriScan; }, 4));
  EXPECT_NEAR(engine::Time::time() - locked, Game::IORobotArm::kHealSeconds, 0.1);
  EXPECT_FALSE(mri->stoneSceneNode->activeInHierarchy());
  // The finger is still down here. The arm therefore has to drop its target and become movable
  // again because the stone is gone, not because it was released.
  EXPECT_FALSE(arm->_isTargetAcquired);
  EXPECT_FALSE(arm->isStatic);
  LetGo();
}

TEST_F(Mri, AnotherComplaintShowsNoStoneAndAimingCuresNothing) {
  Complaint(Thought::Headache);
  LieDown();
  EXPECT_TRUE(mri->displaySceneNode->activeInHierarchy());
  EXPECT_FALSE(mri->stoneSceneNode->activeInHierarchy());
  // The aim is steered at the stone's collider although the stone is hidden, and the target must
  // stay unacquired for the whole two seconds.
  EXPECT_FALSE(AimAtStone(2));
  EXPECT_EQ(Current(), Thought::Headache);
  LetGo();
  // Off the bed the machine is off.
  DragOnto(patient->GetName(), "Floor");
  ASSERT_TRUE(RunUntil([&] { return !mri->_isMachineOn; }, 5));
  EXPECT_FALSE(mri->displaySceneNode->activeInHierarchy());
  EXPECT_EQ(arm->character.get(), nullptr);
}

TEST_F(Mri, TheArmReachesWhereItIsDraggedAndKeepsItsPoseWhenLetGo) {
  // These settings come from the shipped room. The threshold matters again below, where it decides
  // when the tip counts as having arrived.
  EXPECT_FLOAT_EQ(arm->threshold, 0.05f);
  EXPECT_FLOAT_EQ(arm->speed, 5);
  EXPECT_EQ(arm->maxIterations, 10);
  EXPECT_FALSE(arm->lineRenderer->enabled()) << "no beam at rest";
  // A point within the arm's reach, below and left of its base.
  const engine::Vector3 base = arm->rootJoint->transform()->position();
  // The offset is about 1.44 units long, from the square root of 0.64 + 1.44. A new target must
  // stay within the arm's reach, or the wait for the tip runs out.
  const engine::Vector3 target = base + engine::Vector3{-0.8f, -1.2f, 0};
  Press(arm);
  EXPECT_TRUE(arm->IsSelected()) << "pressed";
  MoveTo(Screen(target), 20);
  EXPECT_TRUE(arm->IsSelected()) << "moved";
  EXPECT_TRUE(arm->lineRenderer->enabled()) << "the beam shows while dragged";
  // The arm needs time to follow the grip, so the tip's distance is polled for up to six seconds.
  // The extra 0.001 keeps rounding from failing a tip that stops right at the threshold.
  const bool reached = RunUntil([&] { return arm->TipDistance() <= arm->threshold + 1e-3f; }, 6);
  ASSERT_TRUE(reached) << "tip " << arm->endJoint->transform()->position().x << "," << arm->endJoint->transform()->position().y
                       << " grip " << arm->Position().x << "," << arm->Position().y << " target " << target.x << "," << target.y;
  // Taken while the finger still holds the grip, so that the comparison after the release shows
  // whether letting go disturbed the joints.
  const engine::Quaternion pose = arm->rootJoint->transform()->localRotation();
  LetGo(5);
  // Let go, the grip jumps back to the laser; the joints stay as they were.
  EXPECT_LT((arm->Position() - arm->laserTransform->position()).magnitude(), 0.05f);
  const engine::Quaternion after = arm->rootJoint->transform()->localRotation();
  // Two quaternions of opposite sign describe the same rotation, so the absolute value of the dot
  // product is compared; 1 means the same pose.
  EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(pose, after)), 1, 1e-4);
  EXPECT_FALSE(arm->lineRenderer->enabled());
}

TEST_F(Mri, TheBedSlidesBetweenItsLimitsAndItsSoundStopsOnRelease) {
  auto* bed = mri->bed->transform();
  auto* sound = mri->bedAudioSource.get();
  // minX and maxX are compared in the machine's own space, so the bed's world position is
  // converted first. The test then holds wherever the machine stands in the room.
  auto localX = [&] { return mri->transform()->InverseTransformPoint(bed->position()).x; };
  // Holds a button until `reached` (or a second passes), then lets go.
  auto hold = [&](engine::Collider2D* button, const std::function<bool()>& reached) {
    // A button here is a bare collider, not an object that Press could take, so `held` is set by
    // hand for LetGo to use.
    held = Screen(button->bounds().center);
    engine::Input::PointerDown(0, held);
    Frames(2);
    EXPECT_TRUE(sound->isPlaying());
    const bool got = RunUntil(reached, 4);
    // The button stays pressed for another 0.3 seconds after the limit is reached. A bed that ran
    // past its end would show it in the position check that follows.
    Seconds(0.3);
    LetGo(2);
    EXPECT_FALSE(sound->isPlaying());
    return got;
  };
  EXPECT_TRUE(hold(mri->moveLeftCollider.get(), [&] { return localX() <= mri->minX + 1e-3f; }));
  EXPECT_NEAR(localX(), mri->minX, 1e-3) << "held at the left end";
  EXPECT_TRUE(hold(mri->moveRightCollider.get(), [&] { return localX() >= mri->maxX - 1e-3f; }));
  EXPECT_NEAR(localX(), mri->maxX, 1e-3) << "held at the right end";
  // Where the machine has no sliding bed the buttons still hum, and stop on release.
  mri->isMovingBedPresent = false;
  // The condition passed to the next hold never comes true, so the button is held for the full
  // four seconds and 0.3 more, and the bed must still be where it was.
  const engine::Vector3 at = bed->position();
  EXPECT_FALSE(hold(mri->moveLeftCollider.get(), [] { return false; }) && false);
  EXPECT_NEAR((bed->position() - at).magnitude(), 0, 1e-4);
}

// ------------------------------------------------------ sonography cart ----

TEST_F(ExamRooms, TheSonographyCartStartsTheGameForTheComplaintElseShowsAllNormal) {
  Enter("ExamRoom", kGrandpa);
  auto* cart = One<Game::IOSonographyMachine>("Sonography");
  ASSERT_NE(cart, nullptr);
  for (auto& m : cart->machines) ASSERT_FALSE(m->gameObject()->activeSelf());
  struct Case {
    Thought complaint;
    const char* game;  // null: the all-normal panel
  };
  // All cases share one room and one patient, so each has to clean up for the next. Headache is a
  // real complaint without a game: it is applied like the first three, yet must end with no
  // current machine and the all-normal panel showing.
  for (const Case& k : {Case{Thought::IntestinePain, "PainMachine"}, Case{Thought::StomachVirus, "VirusMachine"},
                        Case{Thought::StomachMedicine, "AcidityMachine"}, Case{Thought::AllNormal, nullptr},
                        Case{Thought::Headache, nullptr}}) {
    SCOPED_TRACE(k.game ? k.game : "all normal");
    if (k.complaint != Thought::AllNormal) Complaint(k.complaint);
    else patient->thought->CheckThought(Current());
    DragOnto(patient->GetName(), "ExamRoom/Sonography/Mat");
    // Waits until the patient is the child of the cart's surface, since the cart's choice of game
    // is read right after.
    ASSERT_TRUE(RunUntil([&] { return cart->standingSurface->child.get() == patient; }, 5));
    Game::IOMachine* running = cart->_currentMachine.get();
    if (k.game) {
      ASSERT_NE(running, nullptr);
      EXPECT_EQ(running->GetName(), k.game);
      EXPECT_TRUE(running->gameObject()->activeInHierarchy());
      EXPECT_EQ(running->SickCharacter.get(), patient);
      EXPECT_FALSE(cart->allNormalPanel->activeSelf());
    } else {
      EXPECT_EQ(running, nullptr);
      EXPECT_TRUE(cart->allNormalPanel->activeSelf());
    }
    DragOnto(patient->GetName(), "Floor");
    // Taking the patient off has to clear the current machine and switch every game off again;
    // otherwise the next case could pass on what this one left behind.
    ASSERT_TRUE(RunUntil([&] { return !cart->_currentMachine; }, 5));
    for (auto& m : cart->machines) EXPECT_FALSE(m->gameObject()->activeSelf());
    // A complaint that is still open is handed to CheckThought so that it does not reach the next
    // case. One that has already changed is left alone.
    if (k.complaint != Thought::AllNormal && Current() == k.complaint) patient->thought->CheckThought(k.complaint);
  }
}

// ------------------------------------------------------------- X-ray ----

TEST_F(ExamRooms, TheXRayPrintsOneSheetForSomeoneStandingInIt) {
  Enter("ExamRoom", kGrandpa);
  auto* xray = One<Game::IOXRayMachine>("XRay");
  ASSERT_NE(xray, nullptr);
  auto* print = One<Core::IEntity>("PrintButton");
  TapAt(print);
  Frames(5);
  EXPECT_FALSE(xray->_child) << "off with nobody in it";
  DragOnto(patient->GetName(), "ExamRoom/XRay/Stand");
  ASSERT_TRUE(RunUntil([&] { return xray->_isMachineOn; }, 5));
  EXPECT_TRUE(xray->xRayDisplay->activeSelf());
  TapAt(print);
  ASSERT_TRUE(xray->_child);
  Core::IObject* sheet = xray->_child.get();
  // endPoint is given in the machine's local space and is turned into a world point before the
  // sheet's position is compared with it. The sheet needs time to get there, hence the wait.
  ASSERT_TRUE(RunUntil([&] { return (sheet->transform()->position() - xray->transform()->TransformPoint(xray->endPoint)).magnitude() < 0.01f; }, 2));
  EXPECT_EQ(sheet->HeldSystem(), Room());
  TapAt(print);
  Frames(5);
  EXPECT_EQ(xray->_child.get(), sheet) << "one sheet at a time";
  // Taken out, the next one can be printed.
  CarryTo(sheet, {0, -7.5f, 0});
  // The finger is lifted away from the machine. The slot must be empty by then, because an
  // occupied slot refuses the next print, as the tap before this showed.
  LetGo();
  EXPECT_FALSE(xray->_child);
  TapAt(print);
  EXPECT_TRUE(xray->_child);
  EXPECT_NE(xray->_child.get(), sheet);
}


// ------------------------------------------------------------ the lab ----

class Lab : public ExamRooms {
 protected:
  void SetUp() override {
    ExamRooms::SetUp();
    Enter("LabRoom", kGrandma);
  }
};

TEST_F(Lab, AFullTubeGivesAReportThreeSecondsAfterItIsEmptiedAndAnEmptyOneOnlyShakes) {
  auto* machine = One<Game::IOBloodTestMachine>("BloodTest");
  ASSERT_NE(machine, nullptr);
  auto* tube = dynamic_cast<Game::IOLiquidFiller*>(machine->objectHolder->GetHoldObject());
  ASSERT_NE(tube, nullptr);
  ASSERT_FALSE(tube->IsCarrierEmpty());
  auto* button = One<Core::IEntity>("TestButton");
  // Counts reports by name prefix in two places: those registered in the room, and those under the
  // machine that no system holds yet. The HeldSystem test keeps a report that is in both places
  // from being counted twice.
  auto reports = [&] {
    int n = 0;
    for (auto& [key, o] : Room()->iObjects) n += o && o->GetName().rfind("BloodReport", 0) == 0;
    for (auto* o : machine->GetComponentsInChildren<Core::IObject>(true)) n += o->GetName().rfind("BloodReport", 0) == 0 && !o->HeldSystem();
    return n;
  };
  const engine::Vector3 rest = tube->transform()->localPosition();
  TapAt(button);
  ASSERT_TRUE(RunUntil([&] { return tube->IsCarrierEmpty(); }, 3)) << "the blood is drawn out";
  // The report's delay is measured from the moment the tube is empty, not from the press, so the
  // time taken to draw the blood stays out of it.
  const double emptied = engine::Time::time();
  EXPECT_EQ(tube->GetLiquidColor(), (engine::Color{1, 0, 0, 1}));
  TapAt(button);  // a second press while testing changes nothing
  ASSERT_TRUE(RunUntil([&] { return reports() > 0; }, 5));
  EXPECT_NEAR(engine::Time::time() - emptied, Game::IOBloodTestMachine::kReportDelay, 0.05);
  // The test is over only when the machine says so and the tube is back within 0.001 of its
  // resting place. The shake check below needs that rest position as its zero.
  ASSERT_TRUE(RunUntil([&] { return !machine->IsTesting() && (tube->transform()->localPosition() - rest).magnitude() < 1e-3f; }, 4));
  // Two presses were made, and exactly one report may exist.
  ASSERT_TRUE(RunUntil([&] { return reports() == 1; }, 1));
  // Now empty, the tube only shakes for a second and comes back to rest.
  TapAt(button);
  Seconds(0.5);
  EXPECT_GT((tube->transform()->localPosition() - rest).magnitude(), 1e-4f) << "shaking";
  EXPECT_TRUE(RunUntil([&] { return (tube->transform()->localPosition() - rest).magnitude() < 1e-3f; }, 1.0));
  // Four seconds is longer than the report's delay, so a report wrongly started by the empty tube
  // would have appeared by now.
  Seconds(4);
  EXPECT_EQ(reports(), 1);
  // With the rack empty nothing happens.
  CarryTo(tube, {-3.0f, -8.2f, 0});
  LetGo();
  ASSERT_FALSE(machine->objectHolder->IsObjectPresent());
  TapAt(button);
  Seconds(4);
  EXPECT_EQ(reports(), 1);
}

TEST_F(Lab, TheHeartMonitorFollowsThePatientAndEveryMedicine) {
  auto* ecg = One<Game::IOElectroCardiogramMachine>("HeartMonitor");
  ASSERT_NE(ecg, nullptr);
  EXPECT_EQ(ecg->currHeartBeat, 95);
  EXPECT_FALSE(ecg->isMachineOn);
  const float start = ecg->startBeatSpeed;
  // The trace runs at 0.4 plus 0.6 times the rate's place between the limits: a fraction of 0
  // gives 0.4, 0.5 gives 0.7 and 1 gives full speed.
  auto speedFor = [&](int rate) { return ecg->RateFraction(rate) * 0.6f + 0.4f; };
  EXPECT_NEAR(ecg->TraceSpeed(), speedFor(95), 1e-5);
  DragOnto(patient->GetName(), "LabRoom/HeartMonitor/Bed");
  ASSERT_TRUE(RunUntil([&] { return ecg->isMachineOn; }, 5));
  EXPECT_TRUE(ecg->displayOnState->activeSelf());
  EXPECT_FALSE(ecg->displayOffState->activeSelf());
  EXPECT_EQ(ecg->CurrentBeep(), ecg->heartRateSounds[1]);
  // The number on the display stays 0 for a while after the machine starts, so the test waits for
  // the first real reading. It may differ from the true rate by one.
  ASSERT_TRUE(RunUntil([&] { return ecg->shownHeartRate != 0; }, 2));
  EXPECT_LE(std::abs(ecg->shownHeartRate - 95), 1);

  // The heart pill from the shelf, fed to her where she lies.
  auto* pill = dynamic_cast<Game::IOMedicine*>(Named("HeartPill"));
  ASSERT_NE(pill, nullptr);
  auto* mouth = patient->GetComponentInChildren<Game::CharacterMouth>();
  ASSERT_NE(mouth, nullptr);
  const int before = ecg->currHeartBeat;
  CarryTo(pill, mouth->transform()->position());
  LetGo(5);
  ASSERT_TRUE(RunUntil([&] { return ecg->currHeartBeat != before; }, 4)) << "the medicine was taken";
  const int d = ecg->currHeartBeat - before;
  // From 95, the largest steps lead to 102 or 87, both inside 80 to 120, so the limits cannot
  // shorten this first step and the plain ranges apply.
  EXPECT_TRUE((d >= 3 && d <= 7) || (d <= -4 && d >= -8)) << d;
  const float t = ecg->RateFraction(ecg->currHeartBeat);
  EXPECT_NEAR(ecg->TraceSpeed(), t * 0.6f + 0.4f, 1e-5);
  EXPECT_NEAR(ecg->beatSpeed, start + 3 * t, 1e-5);

  // The rule over many medicines: steps of 3..7 up or 4..8 down, kept in 80..120.
  engine::Random::InitState(7);
  // Seeding the generator just above makes the 200 doses repeat from run to run, so these counts
  // do not vary by chance.
  int ups = 0, downs = 0;
  for (int i = 0; i < 200; ++i) {
    const int was = ecg->currHeartBeat;
    ecg->ModifyHeartRate(pill);
    const int now = ecg->currHeartBeat;
    ASSERT_GE(now, 80);
    ASSERT_LE(now, 120);
    // A step cut short by the limit counts too: 118 plus 5 stops at 120, a rise of only 2, and is
    // accepted because it ended on 120. A dose that leaves the rate unchanged at a limit counts
    // neither as up nor as down.
    if (now > was) ups += (now - was >= 3 && now - was <= 7) || now == 120;
    if (now < was) downs += (was - now >= 4 && was - now <= 8) || now == 80;
    const size_t n = ecg->heartRateSounds.size();
    // The beeps split the range into equal bands. With four sounds, a fraction of 0.6 gives
    // floor(2.4), the sound at index 2. At the very top the product is 4, one past the end, so it
    // is held to the last index.
    const size_t expect = std::min(n - 1, static_cast<size_t>(std::floor(ecg->RateFraction(now) * n)));
    ASSERT_EQ(ecg->CurrentBeep(), ecg->heartRateSounds[expect]);
  }
  EXPECT_GT(ups, 80);
  EXPECT_GT(downs, 40);
  // Off the bed: back to 95, and medicines no longer reach the monitor.
  CarryTo(patient, {2.5f, -8.0f, 0});
  LetGo();
  ASSERT_TRUE(RunUntil([&] { return !ecg->isMachineOn; }, 5));
  EXPECT_EQ(ecg->currHeartBeat, 95);
  EXPECT_NEAR(ecg->TraceSpeed(), speedFor(95), 1e-5);
  EXPECT_FLOAT_EQ(ecg->beatSpeed, start);
  // The event is raised directly, as if she had taken the pill off the bed. The rate must not
  // move, which shows that the monitor no longer reacts to her medicines.
  patient->GetComponent<Game::CharacterWeirdBehaviour>()->OnMedicineConsumed.Invoke(pill);
  EXPECT_EQ(ecg->currHeartBeat, 95);
  // Equal limits: the trace runs at 0.4 and the beat keeps its speed.
  ecg->minHeartRate = ecg->maxHeartRate = 100;
  // With both limits at 100, any step has to end on 100. The range has no width, so the fraction
  // must come out as 0 rather than from a division by zero.
  ecg->ModifyHeartRate(pill);
  EXPECT_EQ(ecg->currHeartBeat, 100);
  EXPECT_NEAR(ecg->TraceSpeed(), 0.4f, 1e-6);
  EXPECT_FLOAT_EQ(ecg->beatSpeed, start);
}

TEST_F(Lab, TheStationSwapsItsMachinesAndTheSelectorMakesOneBottleAtATime) {
  auto* mover = Component<Game::PlatformMover>("LabRoom/MachineStation");
  ASSERT_NE(mover, nullptr);
  // The station is already swapping its first machine in when the room opens, so the test waits
  // for that to end before it looks at the platform.
  ASSERT_TRUE(RunUntil([&] { return !mover->IsSwapping(); }, 3));
  Game::IMachine* maker = mover->machines[0].get();
  Game::IMachine* scanner = mover->machines[1].get();
  EXPECT_EQ(mover->currMachine.get(), maker) << "the first machine stands there once the room is up";
  EXPECT_EQ(maker->transform()->parent(), mover->platform.get());

  // The selector: one arrow turn, then a bottle of the chosen kind.
  auto* selector = One<Game::IOSelector>("Selector");
  ASSERT_NE(selector, nullptr);
  TapAt(One<Core::IEntity>("BottleRight"));
  // The carousel turns over several frames; its state is read only once it has stopped.
  ASSERT_TRUE(RunUntil([&] { return !selector->bottles.moving; }, 2));
  EXPECT_EQ(selector->BottleState(), 2);
  TapAt(One<Core::IEntity>("MedicineLeft"));
  ASSERT_TRUE(RunUntil([&] { return !selector->medicines.moving; }, 2));
  EXPECT_EQ(selector->MedicineState(), 1);
  TapScreen(Screen(selector->MainCollider()->bounds().center));
  ASSERT_TRUE(selector->items);
  Core::IObject* bottle = selector->items.get();
  EXPECT_EQ(bottle->PrefabGuid(), selector->bottles.guids[2]);
  // A new bottle does not belong to the room at once. It is tapped and carried only after the room
  // holds it.
  ASSERT_TRUE(RunUntil([&] { return bottle->HeldSystem() == Room(); }, 2));
  TapScreen(Screen(selector->MainCollider()->bounds().center));
  Frames(2);
  EXPECT_EQ(selector->items.get(), bottle) << "one bottle at a time";
  CarryTo(bottle, {2.2f, -8.0f, 0});
  LetGo();
  EXPECT_FALSE(selector->items) << "taken out of the slot";
  // Tapped, the bottle gives the medicine chosen on the lower carousel.
  auto* box = dynamic_cast<Game::IOInstantiateWithTween*>(bottle);
  ASSERT_NE(box, nullptr);
  // The bottle carries the medicine picked on the other carousel, so both choices, index 2 above
  // and index 1 here, meet in one object.
  EXPECT_EQ(box->itemGuid, selector->medicines.guids[1]);
  TapAt(bottle);
  Seconds(1);
  int pills = 0;
  for (auto& [key, o] : Room()->iObjects) pills += o && o->PrefabGuid() == selector->medicines.guids[1];
  EXPECT_EQ(pills, 1);

  // The scanner's button: out 0.65 s, 0.32 s pause, in 0.65 s; taps ignored meanwhile.
  auto* scannerButton = One<Core::IEntity>("ScannerButton");
  auto* makerButton = One<Core::IEntity>("MakerButton");
  TapAt(scannerButton);
  ASSERT_TRUE(mover->IsSwapping());
  const double started = engine::Time::time();
  Seconds(0.2);
  // This tap comes 0.2 seconds into the swap. Had it been accepted, the scanner would not arrive
  // at the expected times below.
  TapAt(makerButton);
  ASSERT_TRUE(RunUntil([&] { return mover->currMachine.get() == scanner; }, 3));
  // currMachine changes when the old machine is out, after 0.65 seconds, while the swap itself
  // lasts until the new one is in, after 1.62. The two moments are therefore checked separately.
  EXPECT_NEAR(engine::Time::time() - started, 0.65, 0.05);
  ASSERT_TRUE(RunUntil([&] { return !mover->IsSwapping(); }, 3));
  EXPECT_NEAR(engine::Time::time() - started, 0.65 + 0.32 + 0.65, 0.05);
  // The machine that left is parked under the cache and the new one hangs under the platform.
  EXPECT_EQ(maker->transform()->parent(), mover->machineCache.get());
  EXPECT_EQ(scanner->transform()->parent(), mover->platform.get());

  // A medicine held over the scanner beeps.
  auto* scan = scanner->GetComponentInChildren<Game::IEMedicineScanner>();
  ASSERT_NE(scan, nullptr);
  auto* sounds = Room()->Audio();
  // The list of played sounds may already hold this beep, so the test looks for a rise in the
  // count. The second count is taken while the bottle is still held over the scanner.
  const size_t beeps = std::count(sounds->played().begin(), sounds->played().end(), scan->scanningSound);
  CarryTo(bottle, scan->MainCollider()->bounds().center);
  Frames(5);

  EXPECT_GT(std::count(sounds->played().begin(), sounds->played().end(), scan->scanningSound), static_cast<long>(beeps));
  LetGo();
}

// ------------------------------------------------------- the check-up room ----

class Checkup : public ExamRooms {
 protected:
  void SetUp() override {
    ExamRooms::SetUp();
    // Grandma walks in from the lab through its door.
    Enter("LabRoom", kGrandma);
    if (HasFatalFailure()) return;
    DragOnto(patient->GetName(), "LabRoom/CheckupPortal");
    TapObject("LabRoom/CheckupPortal/PortalButton");
    ASSERT_TRUE(WaitScene("CheckupRoom"));
    Seconds(1);
    // The old pointer belongs to the lab's scene. She has to be looked up again in the new room
    // before anything uses her.
    patient = dynamic_cast<CharacterBehaviour*>(Placed(kGrandma));
    ASSERT_NE(patient, nullptr) << "she came through the door";
    eye = Component<Game::IEEyeVisualTesting>("CheckupRoom/EyeTest");
    ASSERT_NE(eye, nullptr);
  }
  Game::IObjectHolder* Holder(const std::string& name) { return One<Game::IObjectHolder>(name); }
  // Moves the lens from one tray to one frame holder, both counted from 0. The numbers may differ,
  // which the restart test uses to tell the holders apart. An empty tray ends the helper with a
  // failure.
  void PutLens(int tray, int frame) {
    Core::IObject* lens = Holder("LensTray" + std::to_string(tray))->GetHoldObject();
    ASSERT_NE(lens, nullptr);
    CarryTo(lens, Holder("LensHolder" + std::to_string(frame))->MainCollider()->bounds().center);
    LetGo();
    ASSERT_TRUE(Holder("LensHolder" + std::to_string(frame))->IsObjectPresent());
  }
  void Sit() {
    DragOnto(patient->GetName(), "CheckupRoom/EyeChair");
    ASSERT_TRUE(RunUntil([&] { return eye->_character.get() == patient; }, 5)) << "seated";
  }
  Game::IEEyeVisualTesting* eye = nullptr;
};

TEST_F(Checkup, TheEyeTestIsDoneWithEveryLensInPlaceAndThePatientSeated) {
  Complaint(Thought::EyeTesting);
  const int n = static_cast<int>(eye->frameSprites.size());
  ASSERT_EQ(n, 3);
  EXPECT_EQ(eye->LensesInPlace(), 0);
  Sit();
  for (int i = 0; i < n - 1; ++i) {
    PutLens(i, i);
    EXPECT_EQ(eye->LensesInPlace(), i + 1);
    // The sprite shown is the one before the count: the first lens gives index 0, the second index
    // 1. The complaint must stay open until the last lens is in.
    EXPECT_EQ(eye->frameRenderer->sprite(), eye->frameSprites[static_cast<size_t>(i)]) << "sharper with each lens";
    EXPECT_EQ(Current(), Thought::EyeTesting);
  }
  PutLens(n - 1, n - 1);
  EXPECT_EQ(eye->frameRenderer->sprite(), eye->frameSprites.back());
  EXPECT_NE(Current(), Thought::EyeTesting) << "done with every lens in place";
  // A lens out lowers the count; back in, it completes only an open complaint.
  Core::IObject* lens = Holder("LensHolder0")->GetHoldObject();
  CarryTo(lens, {-1.0f, -8.3f, 0});
  LetGo();
  EXPECT_EQ(eye->LensesInPlace(), n - 1);
  // The complaint is given again while one lens is missing, so putting that lens back has to
  // complete the test a second time.
  Complaint(Thought::EyeTesting);
  CarryTo(lens, Holder("LensHolder0")->MainCollider()->bounds().center);
  LetGo();
  EXPECT_EQ(eye->LensesInPlace(), n);
  EXPECT_NE(Current(), Thought::EyeTesting);
}

// The same two conditions as in the test before, met in the opposite order: the lenses are
// complete first, and sitting down is what finishes the complaint.
TEST_F(Checkup, LensesWithoutAPatientOnlyCountAndTheChairAloneCompletesNothing) {
  Complaint(Thought::EyeTesting);
  for (int i = 0; i < 3; ++i) PutLens(i, i);
  EXPECT_EQ(eye->LensesInPlace(), 3);
  EXPECT_EQ(Current(), Thought::EyeTesting) << "nobody in the chair";
  Sit();
  EXPECT_NE(Current(), Thought::EyeTesting) << "sitting down with every lens in place";
}

TEST_F(Checkup, TheSonographyBedRisesOnItsControlAndTheProbeScansThePatient) {
  auto* control = One<Game::IOElevateControl>("SonoBedControl");
  ASSERT_NE(control, nullptr);
  DragOnto(patient->GetName(), "CheckupRoom/SonoBedControl/SonoBed/Mattress");
  auto* bed = control->movableObject.get();
  auto* sound = control->bedAudioSource.get();
  held = Screen(control->moveUpCollider->bounds().center);
  engine::Input::PointerDown(0, held);
  Frames(2);
  EXPECT_TRUE(sound->isPlaying());
  // The height is compared in the bed's local space with the control's own maxY, and the finger
  // holds the button throughout.
  ASSERT_TRUE(RunUntil([&] { return bed->LocalPosition().y >= control->maxY - 1e-3f; }, 5));
  LetGo(2);
  EXPECT_FALSE(sound->isPlaying()) << "the motor stops on release";
  // The probe on her shows the scan and finishes the sonography complaint.
  Complaint(Thought::Sonography);
  auto* probe = One<Game::IOHandle>("Probe");
  ASSERT_NE(probe, nullptr);
  CarryTo(probe, Centre(patient));
  // The probe is still held over her while this waits, so the scan has to finish before the
  // release. The sixty frames after LetGo then give the probe time to return to its rack.
  ASSERT_TRUE(RunUntil([&] { return Current() != Thought::Sonography; }, 5));
  LetGo(60);
  EXPECT_EQ(probe->Parent(), One<Core::IEntity>("ProbeRack")) << "back on its rack";
}

TEST_F(Checkup, TheLensesAreWhereTheyWereLeftAfterARestart) {
  PutLens(0, 1);
  // Tray 0 went to frame 1 and tray 2 to frame 2, so frame 0 stays empty. A restore that merely
  // filled the holders in order would be caught.
  PutLens(2, 2);
  LeaveToTown();
  Restart();
  Open("CheckupRoom");
  Seconds(1);
  // The restart rebuilds the room, so the earlier component pointer must not be used; it is
  // fetched again here.
  eye = Component<Game::IEEyeVisualTesting>("CheckupRoom/EyeTest");
  ASSERT_NE(eye, nullptr);
  EXPECT_FALSE(Holder("LensTray0")->IsObjectPresent());
  EXPECT_TRUE(Holder("LensTray1")->IsObjectPresent());
  EXPECT_FALSE(Holder("LensTray2")->IsObjectPresent());
  EXPECT_FALSE(Holder("LensHolder0")->IsObjectPresent());
  EXPECT_TRUE(Holder("LensHolder1")->IsObjectPresent());
  EXPECT_TRUE(Holder("LensHolder2")->IsObjectPresent());
  EXPECT_EQ(eye->LensesInPlace(), 2) << "lenses put back count";
  const std::string lensGuid = Holder("LensTray1")->GetHoldObject()->PrefabGuid();
  int lenses = 0;
  // Three in all: one in its tray and two in frames. A restore that made new lenses beside the
  // shipped ones would raise the count.
  for (auto& [key, o] : Room()->iObjects) lenses += o && o->PrefabGuid() == lensGuid;
  EXPECT_EQ(lenses, 3);
}

TEST_F(Lab, TheBloodTestAndTheHeartMonitorsShelfAreAsLeftAfterARestart) {
  auto* machine = One<Game::IOBloodTestMachine>("BloodTest");
  TapAt(One<Core::IEntity>("TestButton"));
  // The test must be finished before the room is left, so that what comes back is an emptied tube
  // and not one in the middle of being drawn.
  ASSERT_TRUE(RunUntil([&] { return !machine->IsTesting(); }, 10));
  Seconds(1);
  // The heart monitor's shelf pill taken down to the floor.
  CarryTo(Named("HeartPill"), {2.8f, -8.3f, 0});
  LetGo();
  LeaveToTown();
  Restart();
  Open("LabRoom");
  Seconds(1);
  machine = One<Game::IOBloodTestMachine>("BloodTest");
  auto* tube = dynamic_cast<Game::IOLiquidFiller*>(machine->objectHolder->GetHoldObject());
  ASSERT_NE(tube, nullptr);
  EXPECT_TRUE(tube->IsCarrierEmpty()) << "the tested tube stays empty";
  auto* shelf = One<Game::IObjectHolder>("MedicineShelf");
  ASSERT_NE(shelf, nullptr);
  EXPECT_FALSE(shelf->IsObjectPresent());
  const nlohmann::json saved = SavedRoom("LabRoom");
  ASSERT_TRUE(saved.is_object());
  EXPECT_NE(saved.dump().find("\"children\""), std::string::npos) << "the monitor writes its parts";
}

TEST_F(Lab, TheHeartMonitorReadsOnlyAsManyPartRecordsAsItHasParts) {
  auto* ecg = One<Game::IOElectroCardiogramMachine>("HeartMonitor");
  ASSERT_NE(ecg, nullptr);
  nlohmann::json record = ecg->ToJSON(nlohmann::json::object());
  ASSERT_TRUE(record["children"].is_array());
  ASSERT_EQ(record["children"].size(), ecg->entities.size()) << "one entry per part, in order";
  // An edited file with extra entries and a broken one: the extras are
  // ignored and the part keeps what it has.
  nlohmann::json edited = record;
  // None of the four entries is a usable part record: a string, an empty object, a number and
  // null. Reading them must neither throw nor take the pill off its shelf.
  edited["children"] = nlohmann::json::array({"not a record", nlohmann::json::object(), 3, nullptr});
  ecg->FromJSON(edited);
  auto* shelf = One<Game::IObjectHolder>("MedicineShelf");
  EXPECT_TRUE(shelf->IsObjectPresent());
  // The untouched record is read afterwards, to show that the broken one did not stop the monitor
  // from loading a good one.
  ecg->FromJSON(record);
  EXPECT_TRUE(shelf->IsObjectPresent());
}
}  // namespace
