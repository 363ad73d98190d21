// Hover tools met in play: in every hospital room a complaint is cured with
// that room's tools (or its medicine at the mouth); the hover protocol's
// refusals and exits; and the tools other rooms wait for: the chisel on the
// sculpture, the dart gun at the target, the sauce on a pizza base, the
// marker on the drawing board, fish food over the tank and the pets'
// floating pill.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HospitalRoomFixture.h"
#include "characters/CharacterMouth.h"
#include "characters/PetBehaviour.h"
#include "characters/palette/CharacterPalette.h"
#include "core/ID.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "hospital/DrawHoverAction.h"
#include "hospital/HoverAction.h"
#include "hospital/IOHover.h"
#include "hospital/IOMedicine.h"
#include "hospital/PetWeirdBehaviour.h"
#include "objects/IOEatable.h"
#include "props/IODrawingBoard.h"
#include "props/aquarium/IEFishTank.h"
#include "props/mechanics/IOSculpture.h"
#include "props/mechanics/IOTargetPractice.h"

namespace {

using Game::CharacterBehaviour;
using Game::Thought;

// --- a complaint in every hospital room --------------------------------------------------

struct Cure {
  // Names the room that Open loads. The pointers in a row are not copied into owned strings, so a
  // row must be built from literals, as the ones in Cures() are.
  const char* room;
  Thought complaint;
  const char* tool;
  // Where the tool goes: the eye, the mouth (held there), or let go on the mouth.
  enum Where { Eye, Mouth, DropOnMouth } where;
  // How long to wait between bringing the tool and checking the thought. For the Eye and Mouth
  // rows the tool is held all that time; for DropOnMouth the time counts from letting go.
  float seconds;
};

// One test instance runs for each row of Cures(). The room fixture does the opening, carrying and
// waiting, and the parameter says only what differs.
class CureInRoom : public HospitalRoomTest, public ::testing::WithParamInterface<Cure> {};

// Gives a character the complaint, brings the tool to the eye or mouth, waits, and expects the
// thought back at AllNormal with the happy animation playing. The row's tool must already stand in
// the room under the name given, since Named looks it up and nothing here creates it.
TEST_P(CureInRoom, AComplaintIsCuredWithTheRoomsOwnToolAndTheCharacterIsHappy) {
  const Cure c = GetParam();
  Open(c.room);
  // A fatal assertion inside Open returns only from Open, so the test has to stop itself before it
  // touches a room that did not load.
  if (HasFatalFailure()) return;
  // The clinic's boy, else the lobby's carer (its doctor wears scrubs, which keep
  // complaints away), else one from the palette.
  auto* boy = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
  if (!boy) boy = dynamic_cast<CharacterBehaviour*>(Placed(kCarer));
  // Neither character is placed in this room, so one is dragged out of the palette to a free spot.
  // The second that follows lets it settle before its eye and mouth positions are read. A failed
  // drag gives null, which the assertion after this block reports with the room's name.
  if (!boy) {
    auto* palette = First<Game::CharacterPalette>();
    ASSERT_NE(palette, nullptr);
    boy = dynamic_cast<CharacterBehaviour*>(testing_support::DragOutOfPalette(Room(), palette, kBoy, {1.5f, -8, 0}));
    Seconds(1);
  }
  ASSERT_NE(boy, nullptr) << c.room;
  Core::IObject* tool = Named(c.tool);
  ASSERT_NE(tool, nullptr) << c.tool << " in " << c.room;
  Think(boy, c.complaint);
  auto* mouth = boy->GetComponentInChildren<Game::CharacterMouth>();
  // This is a copy taken once, so it does not follow the character. It is read after the complaint
  // is set and just before the carry, to be as fresh as possible.
  const engine::Vector3 at = c.where == Cure::Eye ? boy->eyeCollider->bounds().center : mouth->transform()->position();
  CarryTo(tool, at);
  // The pills are expected to work on release, so they are dropped before the wait. The other
  // tools work while they hover, and letting go here would end the hover before the cure is done.
  if (c.where == Cure::DropOnMouth) LetGo();
  Seconds(c.seconds);
  EXPECT_EQ(boy->thought->CurrentThought(), Thought::AllNormal) << c.tool << " in " << c.room;
  EXPECT_TRUE(Plays(boy, "Happy_After_Medicine"));
  if (c.where != Cure::DropOnMouth) LetGo();
}

// Builds 16 rows: three cures in each of four rooms, plus four more for the first floor. It runs
// while the tests are being registered, before any fixture or room exists, so it may only put
// together plain data.
std::vector<Cure> Cures() {
  std::vector<Cure> out;
  for (const char* room : {"Clinic", "GroundFloor", "FirstFloor", "SecondFloor"}) {
    out.push_back({room, Thought::EyeDrop, "EyeDrops", Cure::Eye, 2.2f});
    out.push_back({room, Thought::TeethRemoval, "ToothPliers", Cure::Mouth, 3.3f});
    out.push_back({room, Thought::Headache, "Pill", Cure::DropOnMouth, 0.5f});
  }
  // The first floor's own cures: a pill for each complaint no other
  // medicine treats, a call on the toy phone, clean hands.
  out.push_back({"FirstFloor", Thought::BrainMedicine, "BrainPill", Cure::DropOnMouth, 0.5f});
  out.push_back({"FirstFloor", Thought::SickWeakness, "VitaminPill", Cure::DropOnMouth, 0.5f});
  // Where only picks the spot the tool is carried to. The phone has nothing to do with eyes, but
  // it is held at the eye collider's centre for its two seconds.
  out.push_back({"FirstFloor", Thought::PhoneCall, "ToyPhone", Cure::Eye, 2.0f});
  out.push_back({"FirstFloor", Thought::BodySanitized, "HandSanitiser", Cure::Mouth, 2.0f});
  return out;
}

INSTANTIATE_TEST_SUITE_P(HospitalRooms, CureInRoom, ::testing::ValuesIn(Cures()),
                         [](const auto& info) {
                           // Gives names such as Clinic_EyeDrops. Test names must be unique within
                           // the suite and hold only letters, digits and underscores, so a second
                           // row with the same room and tool would need something more in its
                           // name.
                           return std::string(info.param.room) + "_" + info.param.tool;
                         });

// --- the hover protocol ------------------------------------------------------------------

class RecordingAction : public Game::HoverAction {
  ENGINE_COMPONENT(RecordingAction)
 public:
  // While set, OnEnter answers false. The test clears it halfway through a carry to see the same
  // tool go from refused to accepted.
  bool refuse = false;
  // Calls are counted whatever the answer, so a refused entry still raises enters. That is how the
  // test can tell an action that was asked and said no from one that was not asked.
  int enters = 0, hovers = 0, exits = 0;
  bool OnEnter(Core::IObject*, Core::IEntity*) override {
    ++enters;
    return !refuse;
  }
  bool OnHover(Core::IObject*, Core::IEntity*) override {
    ++hovers;
    return true;
  }
  void OnExit(Core::IObject*, Core::IEntity*) override { ++exits; }
};

class HoverProtocol : public HospitalRoomTest {};

// Runs one carry in two halves. In the first the leading action refuses, and the hover must leave
// no trace; in the second it accepts, and the hover must begin, open the mouth and end with one
// exit for each action.
TEST_F(HoverProtocol, ARefusedEntryStopsTheLaterActionsOpensNoMouthAndSendsNoExit) {
  Open("Clinic");
  if (HasFatalFailure()) return;
  auto* boy = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
  ASSERT_NE(boy, nullptr);
  engine::SceneObject* o = engine::SceneObject::Create("TestMirror");
  o->transform()->SetPosition({-2.0f, -8.6f, 6});
  o->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
  auto* tool = o->AddComponent<Game::IOHover>();
  tool->entityID = Core::ID::HoverID::DentalTool;
  // The order of attachment matters: the test relies on first being asked before second, so that a
  // refusal by first can be seen to keep second from being asked.
  auto* first = o->AddComponent<RecordingAction>();
  auto* second = o->AddComponent<RecordingAction>();
  first->refuse = true;
  tool->SetISystem(Room());
  // Makes sure the tool has picked up both recorders. Without this check the zero counts expected
  // of second below could pass simply because the tool did not know it.
  ASSERT_EQ(tool->hoverActions.size(), 2u);

  auto* mouth = boy->GetComponentInChildren<Game::CharacterMouth>();
  engine::Animator* a = boy->CharacterAnimator();
  CarryTo(tool, mouth->transform()->position());
  // A refusal is not remembered: with the tool resting over the mouth the question is put again,
  // so the count passes 1 during a single carry.
  EXPECT_GT(first->enters, 1) << "asked again each frame";
  EXPECT_EQ(second->enters, 0);
  // Exits pair with accepted entries only. First has been entered several times by now, but each
  // time it refused, so neither recorder may hear an exit.
  EXPECT_EQ(first->exits + second->exits, 0);
  EXPECT_EQ(tool->hoverInteractor.get(), nullptr);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(Game::CharacterMouth::kOpenMouthLayer), 0.0f);

  // The tool is still held over the mouth. The small jump keeps it there and moves it just enough
  // to go on hovering, so the next entry is accepted without a new grab.
  first->refuse = false;
  Jump({0.05f, 0});
  Frames(2);
  EXPECT_EQ(tool->hoverInteractor.get(), mouth);
  // Exactly one, although two frames have passed: once the entry is accepted the hover goes on
  // through OnHover and does not enter again.
  EXPECT_EQ(second->enters, 1);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(Game::CharacterMouth::kOpenMouthLayer), 1.0f);
  LetGo();
  EXPECT_EQ(first->exits, 1);
  EXPECT_EQ(second->exits, 1) << "every action hears the exit";
  EXPECT_FLOAT_EQ(a->GetLayerWeight(Game::CharacterMouth::kOpenMouthLayer), 0.0f) << "then the mouth closes";
}

// --- the tools other rooms wait for ------------------------------------------------------

TEST_F(HospitalRoomTest, TheChiselCarvesTheSculptureBackAndTheDartGunHitsTheTarget) {
  Open("SecondFloor");
  if (HasFatalFailure()) return;
  auto* sculpture = First<Game::IOSculpture>();
  ASSERT_NE(sculpture, nullptr);
  // The stage the sculpture starts at. It must be above 0, or there would be no earlier stage for
  // the taps to go back to.
  const int done = sculpture->currentIndex;
  ASSERT_GT(done, 0);
  // The frames between the taps let each one be handled by itself. Two taps take off one stage, so
  // a sculpture at stage 3 would now be at 2.
  TapScreen(Screen(sculpture->Position()));
  Frames(3);
  TapScreen(Screen(sculpture->Position()));
  Frames(3);
  ASSERT_EQ(sculpture->currentIndex, done - 1) << "two taps undo a stage";
  // The chisel is held over the collider's middle, and 1.3 seconds of hovering must bring back
  // just the one stage that was undone, not more.
  CarryTo(Named("Chisel"), sculpture->MainCollider()->bounds().center);
  Seconds(1.3);
  EXPECT_EQ(sculpture->currentIndex, done);
  LetGo();

  auto* target = First<Game::IOTargetPractice>();
  ASSERT_NE(target, nullptr);
  CarryTo(Named("DartGun"), target->MainCollider()->bounds().center);
  Seconds(1);
  engine::ParticleSystem* hit = target->hitVfx.get();
  ASSERT_NE(hit, nullptr);
  // The play count is checked instead of whether the effect is playing, because a short burst may
  // already be over when the second has passed.
  EXPECT_GT(hit->playCount(), 0) << "the target was hit";
  LetGo();
}

TEST_F(HospitalRoomTest, TheSauceBottleOverAPizzaBaseShowsTheSauceInTheDripsColour) {
  Open("PizzaShop");
  if (HasFatalFailure()) return;
  Game::IOEatable* base = nullptr;
  // Keeps the last pizza base found; any one will do, as the test needs only one whose filler is
  // still hidden.
  for (auto* e : Room()->GetComponentsInChildren<Game::IOEatable>(false))
    if (e->MergeId == Core::ID::MergeID::PIZZABASE) base = e;
  ASSERT_NE(base, nullptr);
  // The sauce picture is the base's first child, so this depends on the order of the children in
  // the base. It must start inactive, or its being active later would prove nothing.
  engine::SceneObject* filler = base->transform()->GetChild(0)->gameObject();
  ASSERT_FALSE(filler->activeSelf());
  auto* bottle = dynamic_cast<Game::IOHover*>(Named("SauceBottle"));
  ASSERT_NE(bottle, nullptr);
  CarryTo(bottle, base->Position() + engine::Vector3{0, -0.2f, 0});
  ASSERT_EQ(bottle->hoverInteractor.get(), base);
  EXPECT_TRUE(filler->activeSelf());
  auto* drip = bottle->GetComponentInChildren<engine::ParticleSystem>(true);
  ASSERT_NE(drip, nullptr);
  EXPECT_EQ(filler->GetComponent<engine::SpriteRenderer>()->color(), drip->startColor);
  LetGo();
}

TEST_F(HospitalRoomTest, TheMarkerPaintsTheBoardWithAtMostSixtyStampsAFrame) {
  Open("ModernHome02");
  if (HasFatalFailure()) return;
  auto* board = First<Game::IODrawingBoard>();
  ASSERT_NE(board, nullptr);
  auto* marker = dynamic_cast<Game::IOHover*>(Named("Marker"));
  ASSERT_NE(marker, nullptr);
  auto* draw = marker->GetComponent<Game::DrawHoverAction>();
  const engine::Bounds b = board->MainCollider()->bounds();
  // Starts left of the middle, at 0.6 of the half-width, which leaves room for the long stroke to
  // the right. With a half-width of 2 the marker starts at -1.2, the short jump takes it to -1.1,
  // and the long one to 1.3, still on the board.
  CarryTo(marker, b.center - engine::Vector3{b.extents.x * 0.6f, 0, 0});
  ASSERT_EQ(marker->hoverInteractor.get(), board);
  Jump({0.1f, 0});
  EXPECT_GT(draw->lastStampCount, 0);
  EXPECT_LE(draw->lastStampCount, 60);
  int most = 0;
  Jump({b.extents.x * 1.2f, 0});
  // The count covers one frame only, so it is read before each further frame and the largest is
  // kept. The first reading catches the frames run by the jump itself.
  for (int i = 0; i < 20; ++i) {
    most = std::max(most, draw->lastStampCount);
    Frames(1);
  }
  EXPECT_GT(most, 1);
  EXPECT_LE(most, 60);
  // However far the tool got since the last stamp, one frame paints sixty.
  draw->lastPos = {draw->lastPos.x - 40 * board->brush.spacing * 60, draw->lastPos.y};
  // The last stamp now lies 40 * 60 = 2400 spacings away, forty times the cap. This tiny move
  // makes the marker draw again, and the count must be exactly 60. The board has to be hovered
  // still, or the count would be an old one.
  Jump({0.01f, 0});
  ASSERT_EQ(marker->hoverInteractor.get(), board);
  EXPECT_EQ(draw->lastStampCount, 60) << "a long move is cut at sixty stamps";
  LetGo();
}

TEST_F(HospitalRoomTest, FishFoodOverTheTankFeedsTheFishUntilItLeaves) {
  Open("PetShop");
  if (HasFatalFailure()) return;
  auto* tank = First<Game::IEFishTank>();
  ASSERT_NE(tank, nullptr);
  auto* food = dynamic_cast<Game::IOHover*>(Named("FishFood"));
  ASSERT_NE(food, nullptr);
  CarryTo(food, tank->MainCollider()->bounds().center);
  EXPECT_EQ(food->hoverInteractor.get(), tank);
  // The food effect is optional on a tank; without one only the hover itself is checked.
  if (engine::ParticleSystem* fx = tank->foodVfx.get()) EXPECT_TRUE(fx->isEmitting());
  // From the middle, half the width reaches the edge, so a full width and two units more is well
  // outside: for a tank 6 wide the food ends 8 to the right, with the edge at 3.
  Jump({tank->Width() + 2, 0});
  Seconds(0.5);
  EXPECT_EQ(food->hoverInteractor.get(), nullptr);
  if (engine::ParticleSystem* fx = tank->foodVfx.get()) EXPECT_FALSE(fx->isEmitting());
  LetGo();
}

TEST_F(HospitalRoomTest, AFloatingPillLiftsThePetAndLetsItGoTouchable) {
  Open("PetClinic");
  if (HasFatalFailure()) return;
  Game::PetBehaviour* pet = nullptr;
  for (auto* p : Room()->GetComponentsInChildren<Game::PetBehaviour>(false))
    if (!p->InPalette()) pet = p;
  ASSERT_NE(pet, nullptr);
  auto* floater = pet->GetComponent<Game::PetWeirdBehaviour>();
  ASSERT_NE(floater, nullptr);
  // Taken before the pill is given, as the height of the float is measured from here.
  const float ground = pet->Position().y;
  Core::IObject* pill = Named("FloatPill");
  ASSERT_NE(pill, nullptr);
  // Starts from the first entity found on the pet and swaps it for the part whose id is the mouth,
  // since the pill has to be dropped there.
  auto* mouth = pet->GetComponentInChildren<Core::IEntity>();
  for (auto* part : pet->GetComponentsInChildren<Core::IEntity>(false))
    if (part->id == Core::ID::CHARACTER_MOUTH) mouth = part;
  CarryTo(pill, mouth->transform()->position());
  LetGo();
  ASSERT_TRUE(floater->IsFloating());
  // A second floating pill while it floats changes nothing.
  engine::SceneObject* again = engine::SceneObject::Create("SecondPill");
  auto* second = again->AddComponent<Game::IOMedicine>();
  second->medicineType = Game::Medicine::FloatInAir;
  // Calls the floater directly, since the pet cannot be fed again through the screen. The checks
  // below would fail if this started the float anew: the height must still be 5 above the ground
  // and the landing must still come in time.
  floater->ApplyWeirdBehaviour(second);
  EXPECT_FALSE(pet->TouchCollider()->enabled()) << "it cannot be grabbed while it floats";
  // After 2.6 seconds the pet must hang 5 units up, within 0.05. Another 2.2 seconds, about 4.8 in
  // all, must see it finished and touchable again.
  Seconds(2.6);
  EXPECT_NEAR(pet->Position().y, ground + 5, 0.05f);
  Seconds(2.2);
  EXPECT_FALSE(floater->IsFloating());
  EXPECT_TRUE(pet->TouchCollider()->enabled());
  EXPECT_FALSE(pet->IsSelected()) << "let go like a dropped pet";
}

}  // namespace
