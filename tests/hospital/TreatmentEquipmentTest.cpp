// The treatment equipment in the shipped Clinic: racks that take only their
// own kind and one object, tools tethered to their racks, the dental drill,
// the defibrillator pads, the laser and its pain game, the virus game, the
// waiting screen, the injection and pet syringes and the wheelchair.
#include <gtest/gtest.h>

#include <cmath>

#include "HospitalRoomFixture.h"
#include "ShippedGuids.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterMouth.h"
#include "characters/ThoughtBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hospital/CareObjects.h"
#include "hospital/IOAcidityMachine.h"
#include "hospital/IOElevateControl.h"
#include "engine/render/Sprite.h"
#include "props/mechanics/ClampedDraggableObject.h"
#include "hospital/IODentalMachineTool.h"
#include "hospital/IODisplayMedicine.h"
#include "hospital/IOHandle.h"
#include "hospital/IOHover.h"
#include "hospital/IOLaserGun.h"
#include "hospital/IOPainMachine.h"
#include "hospital/IOShockPad.h"
#include "hospital/IOSimpleInjection.h"
#include "hospital/IOSyringeBottle.h"
#include "hospital/IOVirus.h"
#include "hospital/IOVirusMachine.h"
#include "hospital/IObjectHolder.h"
#include "hospital/SyringeHoverAction.h"
#include "objects/IOSimple.h"

namespace {

using Core::ID;
using Game::CharacterBehaviour;
using Game::Thought;

// Builds small pieces of treatment equipment inside the shipped Clinic and plays them on the boy.
// Box, Rack and Tool assemble an object, fill in its fields and then join it to the room with
// SetISystem. Complaint gives the boy the thought a piece of equipment should finish, and Current
// shows whether it is still there. CarryTo, Jump and LetGo act as the finger, while the machine
// and syringe tests often call the game methods directly. MachineGames and Syringes extend the
// fixture with their own builders.
class TreatmentEquipment : public HospitalRoomTest {
 protected:
  void SetUp() override {
    AppShellTest::SetUp();
    Open("Clinic");
    if (HasFatalFailure()) return;
    boy = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
    ASSERT_NE(boy, nullptr);
  }
  static engine::SceneObject* Box(const std::string& name, engine::Vector3 at, engine::Transform* parent = nullptr) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    // The parent comes first and the world position after it, so `at` means the same place with or
    // without a parent.
    if (parent) o->transform()->SetParent(parent, false);
    o->transform()->SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return o;
  }
  Game::IObjectHolder* Rack(engine::Vector3 at, ID::HoverID type) {
    auto* h = Box("Rack", at)->AddComponent<Game::IObjectHolder>();
    h->holderType = type;
    h->placedAt = Game::IObjectHolder::PlacedAt::Center;
    h->isStatic = true;
    // Joined to the room last, when the kind it accepts and the place it holds things at are
    // already set.
    h->SetISystem(Room());
    return h;
  }
  // Makes a tool of type T that already hangs on the rack. The holder and the radius are set
  // before it joins the room, and the rack then receives it through the same call that answers a
  // dropped object.
  template <class T>
  T* Tool(Game::IObjectHolder* rack, float radius) {
    auto* t = Box("Tool", rack->transform()->position() + engine::Vector3{0.5f, 0, -0.1f})->AddComponent<T>();
    t->holder = rack;
    t->moveRadius = radius;
    t->SetISystem(Room());
    // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(rack->OnHandleInteractee(t));
    // Gives the tool time to come to rest on the rack before a test measures it or picks it up.
    Frames(15);
    return t;
  }
  // Distance in the x-y plane only; depth is left out because racks and tools lie at different z.
  static float Reach(Core::IObject* a, Core::IObject* b) {
    const engine::Vector3 p = a->transform()->position(), q = b->transform()->position();
    return std::hypot(p.x - q.x, p.y - q.y);
  }
  void Complaint(Thought t) { Think(boy, t); }
  Thought Current() const { return boy->thought->CurrentThought(); }

  CharacterBehaviour* boy = nullptr;
};

TEST_F(TreatmentEquipment, ARackTakesOnlyItsOwnKindAndOneObjectAndGivesTheScaleBack) {
  Game::IObjectHolder* rack = Rack({-2, -6, 6}, ID::HoverID::SyringeBottle);
  rack->holdObjectScale = 0.5f;
  // Builds a loose object of the given kind, away from the rack, so that only its holderId decides
  // whether the rack accepts it.
  auto make = [&](ID::HoverID kind) {
    auto* s = Box("Thing", {-4, -8, 6})->AddComponent<Game::IOSimple>();
    s->holderId = kind;
    s->SetISystem(Room());
    return s;
  };
  Game::IOSimple* wrong = make(ID::HoverID::Pain);
  EXPECT_FALSE(rack->OnHandleInteractee(wrong));
  Game::IOSimple* first = make(ID::HoverID::SyringeBottle);
  EXPECT_TRUE(rack->OnHandleInteractee(first));
  EXPECT_FALSE(rack->OnHandleInteractee(make(ID::HoverID::SyringeBottle))) << "a second object, even of the right kind";
  EXPECT_EQ(rack->GetHoldObject(), first);
  // The size changes over several frames, so it is awaited and not read at once.
  ASSERT_TRUE(RunUntil([&] { return std::fabs(first->LocalScale().x - 0.5f) < 0.01f; }, 3));
  EXPECT_EQ(first->Parent(), rack);
  // Detaching the object through SetParent is enough for the rack to count as empty; no separate
  // call tells the rack.
  first->SetParent(nullptr, nullptr);
  EXPECT_FALSE(rack->IsObjectPresent());
  EXPECT_TRUE(RunUntil([&] { return std::fabs(first->LocalScale().x - 1) < 0.01f; }, 3)) << "out of the rack, its own size";
}

TEST_F(TreatmentEquipment, TetheredToolsStopAtTheirRadiusAndAlwaysGoBackToTheRack) {
  struct Case {
    float radius;
    engine::Vector2 jump;
  };
  // Each jump is longer than its radius: 6 against 3, about 5.7 against 3, and about 9.1 against
  // 6. The directions differ so that the limit is tried as a circle and not along one axis alone.
  for (const Case c : {Case{3, {6, 0}}, Case{3, {-4, 4}}, Case{6, {9, 1}}}) {
    SCOPED_TRACE(c.radius);
    Game::IObjectHolder* rack = Rack({-2, -6.5f, 6}, ID::HoverID::Default);
    auto* drill = Tool<Game::IODentalMachineTool>(rack, c.radius);
    ASSERT_EQ(drill->Parent(), rack);
    // A short first move takes the tool in hand, well inside the circle.
    CarryTo(drill, drill->Position() + engine::Vector3{0.2f, 0.2f, 0});
    // The jump is split into eighths, so a jump of 6 goes out as eight moves of 0.75 and the tool
    // meets its limit during a drag.
    for (int i = 0; i < 8; ++i) Jump(c.jump * 0.125f);
    Frames(20);
    ASSERT_TRUE(drill->IsSelected());
    EXPECT_LE(Reach(drill, rack), c.radius + 0.01f);
    // Together with the line above this leaves a narrow ring: for radius 3 the tool must be
    // between 2.4 and 3.01 from the rack. A tool that stayed behind on the rack would pass the
    // upper bound alone.
    EXPECT_GT(Reach(drill, rack), c.radius - 0.6f) << "it follows the finger up to the circle";
    LetGo();
    EXPECT_EQ(drill->Parent(), rack) << "let go in the open, it goes back";
    ASSERT_TRUE(RunUntil([&] { return Reach(drill, rack) < 0.05f; }, 3));
    engine::Destroy(drill->gameObject());
    engine::Destroy(rack->gameObject());
    // Lets the destruction go through before the next case builds a rack in the same place.
    Frames(2);
  }
}

TEST_F(TreatmentEquipment, TheDrillFinishesTheCheckUpOnlyAsItLeavesTheMouth) {
  Complaint(Thought::DentalCheckup);
  Game::IObjectHolder* rack = Rack({-1, -6.5f, 6}, ID::HoverID::Default);
  auto* drill = Tool<Game::IODentalMachineTool>(rack, 6);
  auto* mouth = boy->GetComponentInChildren<Game::CharacterMouth>();
  ASSERT_NE(mouth, nullptr);
  CarryTo(drill, mouth->transform()->position());
  ASSERT_EQ(drill->hoverInteractor.get(), mouth);
  EXPECT_EQ(Current(), Thought::DentalCheckup) << "entering the mouth cures nothing";
  // Moves 2.5 up with the finger still down, so the drill leaves the mouth without being released.
  // The cure has to come from leaving, not from letting go.
  Jump({0, 2.5f});
  Frames(10);
  EXPECT_EQ(drill->hoverInteractor.get(), nullptr);
  EXPECT_NE(Current(), Thought::DentalCheckup);
  LetGo();
  EXPECT_EQ(drill->Parent(), rack);
}

TEST_F(TreatmentEquipment, ThePadsFinishTheShockComplaintAndShakeAFreeStandingPatientStanding) {
  Complaint(Thought::ShockPad);
  // Asked while the boy stands free, before the pads touch him: he shakes in StandingShock and
  // returns to Stand.
  const Game::IOShockPad::Shock free = Game::IOShockPad::ShockFor(boy);
  EXPECT_EQ(free.animation, "StandingShock");
  EXPECT_EQ(free.after, "Stand");
  Game::IObjectHolder* rack = Rack({-1, -6.5f, 6}, ID::HoverID::Default);
  auto* pads = Tool<Game::IOShockPad>(rack, 6);
  CarryTo(pads, boy->InteracteeCollider()->bounds().center);
  ASSERT_EQ(pads->hoverInteractor.get(), boy);
  EXPECT_NE(Current(), Thought::ShockPad);
  // The flag holds while the pads are on him and must be cleared by the release below, or the boy
  // would stay in the special animation.
  EXPECT_TRUE(boy->isSpecialAnimation);
  EXPECT_EQ(pads->LastState(), "Stand");
  LetGo();
  EXPECT_FALSE(boy->isSpecialAnimation);
  EXPECT_EQ(pads->Parent(), rack);
}

TEST_F(TreatmentEquipment, TheProbeFinishesTheSonographyOnAnAdultAndGoesBack) {
  Complaint(Thought::Sonography);
  Game::IObjectHolder* rack = Rack({-1, -6.5f, 6}, ID::HoverID::Default);
  auto* probe = Tool<Game::IOHandle>(rack, 6);
  // The release filter takes the character's body but not the mouth, which is a separate target on
  // the same character.
  EXPECT_TRUE(probe->onReleaseFilter.IsMatch(ID::CHARACTER));
  EXPECT_FALSE(probe->onReleaseFilter.IsMatch(ID::CHARACTER_MOUTH));
  CarryTo(probe, boy->InteracteeCollider()->bounds().center);
  ASSERT_EQ(probe->hoverInteractor.get(), boy);
  // The probe finishes its complaint on arrival, while still held; the drill does so on leaving.
  EXPECT_NE(Current(), Thought::Sonography);
  LetGo();
  EXPECT_EQ(probe->Parent(), rack);
}

class MachineGames : public TreatmentEquipment {
 protected:
  // Builds a screen with the given number of marks as its children, 0.3 apart from x = 1, so nine
  // of them reach x = 3.4. The list is handed over before SetISystem, and the marks are expected
  // to be hidden until a game starts.
  Game::IOPainMachine* PainScreen(int marks) {
    engine::SceneObject* screen = Box("PainScreen", {2, -5, 6});
    std::vector<engine::Ref<Core::IObject>> pains;
    for (int i = 0; i < marks; ++i) {
      auto* p = Box("Pain" + std::to_string(i), {1.0f + 0.3f * static_cast<float>(i), -5, 5.9f}, screen->transform())
                    ->AddComponent<Game::IOSimple>();
      p->holderId = ID::HoverID::Pain;
      pains.emplace_back(p);
    }
    auto* m = screen->AddComponent<Game::IOPainMachine>();
    m->painObjects = pains;
    m->machineThought = Thought::SickWeakness;
    m->SetISystem(Room());
    return m;
  }
  int Shown(Game::IOPainMachine* m) const {
    int n = 0;
    // Adds one for each mark above half size, so a mark need not have finished growing to be
    // counted.
    for (auto& p : m->painObjects) n += p->LocalScale().x > 0.5f;
    return n;
  }
};

TEST_F(MachineGames, APainGameShowsFiveToNineMarksClampedToTheScreenAndEndsAtTheLastOne) {
  struct Case {
    int marks, fewest, most;
  };
  // The upper limit of nine holds even with twelve marks on the screen, and with only three the
  // lower limit of five gives way, so exactly three are shown.
  for (const Case c : {Case{9, 5, 9}, Case{12, 5, 9}, Case{3, 3, 3}}) {
    SCOPED_TRACE(c.marks);
    // Given anew in each round, because the game won in the round before has finished it.
    Complaint(Thought::SickWeakness);
    Game::IOPainMachine* m = PainScreen(c.marks);
    EXPECT_EQ(Shown(m), 0);
    m->StartGame(boy);
    // No marks are up directly after StartGame; the number is settled a little later.
    ASSERT_TRUE(RunUntil([&] { return m->PainsShown() > 0; }, 2));
    EXPECT_GE(m->PainsShown(), c.fewest);
    EXPECT_LE(m->PainsShown(), c.most);
    EXPECT_EQ(Shown(m), m->PainsShown());
    // Removes all but one: with seven shown, i runs from 1 to 6 and the game must still be open,
    // so that the single call after it is the one that wins.
    for (int i = 1; i < m->PainsShown(); ++i) m->OnPainRemoved();
    EXPECT_FALSE(m->isGameOver);
    EXPECT_EQ(Current(), Thought::SickWeakness);
    m->OnPainRemoved();
    EXPECT_TRUE(m->isGameOver);
    EXPECT_NE(Current(), Thought::SickWeakness) << "the won game finishes the machine's complaint";
    m->ResetGame();
    EXPECT_EQ(Shown(m), 0);
    engine::Destroy(m->gameObject());
    Frames(2);
  }
}

TEST_F(MachineGames, TheLaserBurnsAMarkDownInProportionToItsSize) {
  // A straight line from 0.2 upwards, (size - 0.2) * 3.75 seconds: size 1 gives 3, size 0.6 gives
  // 1.5, and size 0.2 gives nothing left to burn.
  for (const auto& [sx, seconds] : std::vector<std::pair<float, float>>{{1, 3}, {0.6f, 1.5f}, {0.2f, 0}})
    EXPECT_NEAR(Game::IOLaserGun::BurnSeconds(sx), seconds, 1e-5f) << sx;
  Complaint(Thought::SickWeakness);
  Game::IOPainMachine* m = PainScreen(9);
  auto* laser = Box("Laser", {-1, -7, 5.5f})->AddComponent<Game::IOLaserGun>();
  // The gun and the machine refer to each other, and both links are set before the gun joins the
  // room and the game starts.
  laser->painMachine = m;
  m->laserGun = laser;
  laser->SetISystem(Room());
  m->StartGame(boy);
  ASSERT_TRUE(RunUntil([&] { return m->PainsShown() > 0; }, 2));
  Core::IObject* pain = m->painObjects.front().get();
  // Taken before the laser is touched, in local coordinates, to compare with after the release.
  const engine::Vector3 home = laser->transform()->localPosition();
  CarryTo(laser, pain->transform()->position());
  ASSERT_EQ(laser->hoverInteractor.get(), pain);
  // Five seconds leave room for the longest burn listed above, 3 s for a mark of full size.
  ASSERT_TRUE(RunUntil([&] { return pain->LocalScale().x <= 0; }, 5)) << "burnt away";
  EXPECT_EQ(m->PainsLeft(), m->PainsShown() - 1);
  LetGo();
  EXPECT_TRUE(RunUntil([&] { return (laser->transform()->localPosition() - home).magnitude() < 0.01f; }, 2));
}

TEST_F(MachineGames, VirusesBurstOnceEachAndAResetStopsThePopInAndTheRoaming) {
  Complaint(Thought::SickCough);
  engine::SceneObject* screen = Box("VirusScreen", {2, -5, 6});
  // The screen's collider is widened and then given to each virus as its boxCollider, so all three
  // share the same area.
  screen->GetComponent<engine::BoxCollider2D>()->SetSize({3, 2});
  std::vector<engine::Ref<Game::IOVirus>> viruses;
  for (int i = 0; i < 3; ++i) {
    auto* v = Box("Virus" + std::to_string(i), {2, -5, 5.9f}, screen->transform())->AddComponent<Game::IOVirus>();
    v->boxCollider = screen->GetComponent<engine::BoxCollider2D>();
    viruses.emplace_back(v);
  }
  auto* m = screen->AddComponent<Game::IOVirusMachine>();
  m->viruses = viruses;
  m->machineThought = Thought::SickCough;
  m->SetISystem(Room());
  auto visible = [&] {
    int n = 0;
    // Only a virus at practically full size counts, which tells a finished pop-in from one still
    // growing.
    for (auto& v : viruses) n += v->LocalScale().x > 0.99f;
    return n;
  };

  m->StartGame(boy);
  // Stops partway through the pop-in, with some of it still to come. The three seconds after the
  // reset give any step left running time to show a virus again.
  Seconds(0.7);
  m->ResetGame();
  Seconds(3);
  EXPECT_EQ(visible(), 0) << "a reset during the pop-in brings none back";
  for (auto& v : viruses) EXPECT_EQ(v->LocalScale().x, 0.0f);

  // Starting again after a reset must give a full game with all three viruses.
  m->StartGame(boy);
  ASSERT_TRUE(RunUntil([&] { return visible() == 3; }, 5));
  // The first tap is taken and the second refused while the same virus is still bursting;
  // otherwise one virus could count twice and end the game early.
  EXPECT_TRUE(viruses[0]->OnTap({}, 0));
  EXPECT_FALSE(viruses[0]->OnTap({}, 0)) << "a second tap during the burst";
  // The count rises when the burst is done, not at the tap, hence the wait. Half a second later it
  // must still be 1.
  ASSERT_TRUE(RunUntil([&] { return m->Burst() == 1; }, 2));
  Seconds(0.5);
  EXPECT_EQ(m->Burst(), 1);
  EXPECT_FALSE(viruses[0]->OnTap({}, 0)) << "a burst virus is gone";
  viruses[1]->OnTap({}, 0);
  viruses[2]->OnTap({}, 0);
  ASSERT_TRUE(RunUntil([&] { return m->isGameOver; }, 2));
  EXPECT_EQ(m->Burst(), 3);
  EXPECT_NE(Current(), Thought::SickCough);
}

TEST_F(MachineGames, TheWaitingScreenEndsWhenTheComplaintIsCuredElsewhere) {
  Complaint(Thought::SickCough);
  auto* m = Box("WaitScreen", {2, -5, 6})->AddComponent<Game::IODisplayMedicine>();
  m->machineThought = Thought::SickCough;
  m->SetISystem(Room());
  m->StartGame(boy);
  m->ResetGame();
  // Started, reset and started again, so that the game which notices the cure is a second one and
  // not the first.
  m->StartGame(boy);
  EXPECT_FALSE(m->isGameOver);
  // Finishes the complaint on the boy directly, without going through the machine. No frame runs
  // before the checks, so the machine has to react during this call.
  boy->thought->CheckThought(Thought::SickCough);
  EXPECT_TRUE(m->isGameOver);
  EXPECT_FALSE(m->IsRunning());
}

class Syringes : public TreatmentEquipment {
 protected:
  void SetUp() override {
    TreatmentEquipment::SetUp();
    if (HasFatalFailure()) return;
    engine::SceneObject* o = Box("Syringe", {-2, -8, 6});
    tool = o->AddComponent<Game::IOHover>();
    tool->entityID = ID::HoverID::Syringe;
    action = o->AddComponent<Game::SyringeHoverAction>();
    // Joined to the room only after both components are on the object, since the tool and its
    // action work as a pair.
    tool->SetISystem(Room());
  }
  Game::IOSyringeBottle* Bottle(engine::Color c) {
    auto* b = Box("Bottle", {-3, -8, 6})->AddComponent<Game::IOSyringeBottle>();
    b->liquidColor = c;
    b->SetISystem(Room());
    return b;
  }
  // Hovers `target` for `seconds`, frame by frame; false once refused.
  bool Hold(Core::IEntity* target, double seconds) {
    // Calls OnHover directly after each frame, so neither the finger nor the places of the syringe
    // and its target matter. The loop ends at the first refusal, and the time is game time.
    bool ok = true;
    const double until = engine::Time::time() + seconds;
    while (ok && engine::Time::time() < until) {
      Frames(1);
      ok = action->OnHover(tool, target);
    }
    return ok;
  }
  Game::IOHover* tool = nullptr;
  Game::SyringeHoverAction* action = nullptr;
};

const engine::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

TEST_F(Syringes, AFillTakesFourThirdsOfASecondAndTakesTheBottlesColourUpToSixtyPercent) {
  Game::IOSyringeBottle* red = Bottle(kRed);
  Game::IOSyringeBottle* blue = Bottle(kBlue);
  EXPECT_TRUE(action->IsCarrierEmpty());
  EXPECT_TRUE(Hold(red, 0.5));
  // A full syringe takes 4/3 s, which is 0.75 per second, so half a second gives 0.375. The
  // tolerance equals 0.04 s of filling, enough for a few frames.
  EXPECT_NEAR(action->Level(), 0.375f, 0.03f);
  EXPECT_TRUE(Game::SyringeHoverAction::SameColour(action->liquidColor, kRed));
  // Another 0.1 s brings the level to about 0.45, still below the limit, so blue is accepted and
  // replaces the red.
  EXPECT_TRUE(Hold(blue, 0.1)) << "below 60 % any bottle tops it up";
  EXPECT_TRUE(Game::SyringeHoverAction::SameColour(action->liquidColor, kBlue));
  EXPECT_TRUE(Hold(blue, 2));
  EXPECT_TRUE(action->IsCarrierFull()) << "its own colour fills it to the top";
  // Puts the syringe at 70 percent red without hovering. Blue must now be refused both on entering
  // and while hovering, and the level must not move.
  action->SetFillerPropertyBlock(0.7f, kRed);
  action->liquidColor = kRed;
  EXPECT_FALSE(action->OnEnter(tool, blue));
  EXPECT_FALSE(Hold(blue, 0.2));
  EXPECT_NEAR(action->Level(), 0.7f, 1e-4f);
}

TEST_F(Syringes, OnlyAnEmptySyringeCuresTheStomachAndIntestineComplaints) {
  for (Thought t : {Thought::IntestineSyringe, Thought::StomachSyringe}) {
    SCOPED_TRACE(ToString(t));
    Complaint(t);
    action->SetFillerPropertyBlock(0.5f, kRed);
    EXPECT_TRUE(action->OnEnter(tool, boy));
    // Half a syringe is not empty after 0.3 s but must be after 0.9 s in all, so the complaint is
    // checked on both sides of that moment.
    EXPECT_TRUE(Hold(boy, 0.3));
    EXPECT_EQ(Current(), t) << "still liquid in it";
    EXPECT_TRUE(Hold(boy, 0.6));
    EXPECT_TRUE(action->IsCarrierEmpty());
    // A little more hovering, so that OnHover is called at least once with the syringe already
    // empty before the cure is checked.
    EXPECT_TRUE(Hold(boy, 0.05));
    EXPECT_NE(Current(), t);
  }
}

TEST_F(TreatmentEquipment, ThePetSyringeEndsEmptyUprightAndLetsGoOnce) {
  engine::SceneObject* o = Box("PetSyringe", {-2, -8, 6});
  engine::SceneObject* liquid = engine::SceneObject::Create("Liquid");
  liquid->transform()->SetParent(o->transform(), false);
  // The liquid's y scale is the fill level, 0 for empty and 1 for full, so the syringe starts
  // empty.
  liquid->transform()->SetLocalScale({1, 0, 1});
  auto* syringe = o->AddComponent<Game::IOSimpleInjection>();
  syringe->liquidFillerTransform = liquid->transform();
  syringe->SetISystem(Room());
  // Emptying an empty syringe must not start the emptying sequence, which would leave it busy for
  // nothing.
  syringe->EmptyTheInjection();
  EXPECT_FALSE(syringe->IsBusy()) << "an empty syringe has nothing to give";
  syringe->FillInjection();
  ASSERT_TRUE(RunUntil([&] { return !syringe->IsEmpty(); }, 4));
  EXPECT_NEAR(liquid->transform()->localScale().y, 1, 1e-4f);
  CarryTo(syringe, syringe->Position() + engine::Vector3{0.5f, 0, 0});
  ASSERT_TRUE(syringe->IsSelected());
  // Asked again every frame over a bottle, as the hover does.
  const double until = engine::Time::time() + 3;
  // Repeats the request for three seconds, during and after the emptying. A request that started
  // the sequence anew would show up as more than one self-release.
  while (engine::Time::time() < until) {
    syringe->EmptyTheInjection();
    Frames(1);
  }
  EXPECT_TRUE(syringe->IsEmpty());
  EXPECT_EQ(syringe->SelfReleases(), 1);
  EXPECT_FALSE(syringe->IsSelected()) << "let go with the finger still down";
  EXPECT_NEAR(liquid->transform()->localScale().y, 0, 1e-4f);
  const float z = syringe->transform()->localEulerAngles().z;
  // Angles wrap at 360, so an upright syringe may read slightly above 0 or slightly below 360.
  EXPECT_TRUE(z < 0.5f || z > 359.5f) << z;
  // The syringe has already let go by itself; this lifts the finger that is still down.
  LetGo();
}

TEST_F(TreatmentEquipment, AWheelchairStandsOnlyOnWallsRoomEdgesAndPortals) {
  auto* chair = Box("Wheelchair", {-2, -8, 6})->AddComponent<Game::IOWheelChair>();
  chair->SetISystem(Room());
  // Compares the whole list, so an additional target or a changed order fails as well as a missing
  // one.
  EXPECT_EQ(chair->onReleaseFilter.interactors(), (std::vector<int>{ID::WALL, ID::PORTAL, ID::BOUNDARIES}));
}

TEST_F(MachineGames, TheAcidityTestWinsAfterASecondInTheSafeZoneAndReadsOnlyItsOwnPicture) {
  Complaint(Thought::Stomachache);
  engine::SceneObject* root = Box("AcidityTest", {2, -5, 6});
  engine::SceneObject* scale = engine::SceneObject::Create("Scale");
  scale->transform()->SetParent(root->transform(), false);
  auto* picture = scale->AddComponent<engine::SpriteRenderer>();
  // Red over the top half, blue under it: one world unit square.
  picture->SetSprite(engine::Sprite::FromSVG(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="50" fill="#ff0000"/>)"
      R"(<rect y="50" width="100" height="50" fill="#0000ff"/></svg>)"));
  // Covers y from -5 to -4.5, exactly the red half of the picture, whose centre is at y = -5.
  engine::SceneObject* safe = Box("Safe", {2, -4.75f, 6}, root->transform());
  safe->GetComponent<engine::BoxCollider2D>()->SetSize({1, 0.5f});
  // Starts at y = -5.25, in the blue half and outside the safe zone.
  engine::SceneObject* knob = Box("Handle", {2, -5.25f, 5.9f}, root->transform());
  auto* handle = knob->AddComponent<Game::ClampedDraggableObject>();
  auto* m = root->AddComponent<Game::IOAcidityMachine>();
  m->colorGradedSprite = picture;
  m->safeCollider = safe->GetComponent<engine::BoxCollider2D>();
  m->handler = handle;
  m->machineThought = Thought::Stomachache;
  m->SetISystem(Room());
  m->StartGame(boy);

  // The points are world positions, a quarter of a unit above and below the picture's centre, so
  // each falls in the middle of its colour.
  const engine::Color top = m->GetPixelColor({2, -4.75f, 6}), bottom = m->GetPixelColor({2, -5.25f, 6});
  EXPECT_GT(top.r, 0.9f);
  EXPECT_GT(bottom.b, 0.9f);
  // Emptied first, so the message found below can only come from the lookup outside the picture.
  log.Clear();
  // The picture ends at x = 2.5. A point beyond it gives a colour with zero alpha and a log entry.
  const engine::Color outside = m->GetPixelColor({4, -5, 6});
  EXPECT_EQ(outside.a, 0.0f);
  EXPECT_TRUE(log.Contains("Pixel out of texture bounds!"));

  // Out of the zone the count starts again; in it, a second wins.
  auto drag = [&](engine::Vector3 at, double seconds) {
    // Places the knob directly and then raises its drag event once per frame, which is what lets
    // the machine read the position and count the time. The loop stops as soon as the game is won.
    knob->transform()->SetPosition(at);
    const double until = engine::Time::time() + seconds;
    while (engine::Time::time() < until && !m->isGameOver) {
      Frames(1);
      handle->onDragged.Invoke(0.5f);
    }
  };
  // 0.6 s inside is followed by a moment outside, which sets the count to zero. Were it kept, the
  // next 0.8 s would make 1.4 s and win too early. Counted anew, 0.8 s is not enough, and the last
  // 0.5 s carries it to about 1.3 s, past the one second needed.
  drag({2, -4.75f, 5.9f}, 0.6);
  drag({2, -5.25f, 5.9f}, 0.1);
  EXPECT_EQ(m->HoldingTime(), 0.0f);
  drag({2, -4.75f, 5.9f}, 0.8);
  EXPECT_FALSE(m->isGameOver);
  drag({2, -4.75f, 5.9f}, 0.5);
  EXPECT_TRUE(m->isGameOver);
  EXPECT_TRUE(handle->IsStatic()) << "the handle stays fixed";
  EXPECT_NE(Current(), Thought::Stomachache);
}

TEST_F(TreatmentEquipment, TheBedControlMovesBetweenItsHeightsAndStretchesTheSpring) {
  engine::SceneObject* root = Box("BedControl", {-2, -6, 6});
  // The control covers y from -6.5 to -5.5; the two boxes below divide it at y = -6 into an upper
  // and a lower half.
  root->GetComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  engine::SceneObject* up = Box("Up", {-2, -5.75f, 6}, root->transform());
  up->GetComponent<engine::BoxCollider2D>()->SetSize({1, 0.5f});
  engine::SceneObject* down = Box("Down", {-2, -6.25f, 6}, root->transform());
  down->GetComponent<engine::BoxCollider2D>()->SetSize({1, 0.5f});
  auto* bed = Box("Bed", {-2, -6, 6.1f}, root->transform())->AddComponent<Game::IOSimple>();
  engine::SceneObject* spring = engine::SceneObject::Create("Spring");
  auto* c = root->AddComponent<Game::IOElevateControl>();
  c->movableObject = bed;
  c->moveUpCollider = up->GetComponent<engine::BoxCollider2D>();
  c->moveDownCollider = down->GetComponent<engine::BoxCollider2D>();
  c->springTransform = spring->transform();
  // Limits for the bed's local y, so the bed may rise 0.4 above where it starts.
  c->minY = 0;
  c->maxY = 0.4f;
  c->moveSpeed = 2;
  c->SetISystem(Room());
  // The spring goes from 1 at the bottom to 1.5 at the top; 0.2 is halfway through the range of
  // 0.4, which gives 1.25.
  EXPECT_FLOAT_EQ(c->SpringScale(0.2f), 1.25f);
  EXPECT_EQ(c->OnPointerDown({-4, -6}, 0), nullptr) << "beside both halves";
  ASSERT_EQ(c->OnPointerDown({-2, -5.6f}, 0), c);
  ASSERT_TRUE(RunUntil([&] { return bed->LocalPosition().y >= 0.4f - 1e-4f; }, 5));
  // Keeps the press going after the limit is reached, to show that the bed stops there and does
  // not run past it.
  Seconds(0.3);
  EXPECT_NEAR(bed->LocalPosition().y, 0.4f, 1e-4f) << "held at the top";
  EXPECT_NEAR(spring->transform()->localScale().y, 1.5f, 1e-4f);
  // The first press is ended before the other half is pressed, so the two directions are not asked
  // for together.
  c->OnPointerUp({-2, -5.6f}, 0);
  ASSERT_EQ(c->OnPointerDown({-2, -6.4f}, 0), c);
  ASSERT_TRUE(RunUntil([&] { return bed->LocalPosition().y <= 1e-4f; }, 5));
  Seconds(0.3);
  EXPECT_NEAR(bed->LocalPosition().y, 0, 1e-4f) << "held at the bottom";
  EXPECT_NEAR(spring->transform()->localScale().y, 1, 1e-4f);
  c->OnPointerUp({-2, -6.4f}, 0);
  EXPECT_FALSE(c->IsMoving());
  // With equal limits there is no range to divide by; the spring must then keep its normal size.
  c->maxY = c->minY;
  EXPECT_FLOAT_EQ(c->SpringScale(0), 1);
}

}  // namespace
