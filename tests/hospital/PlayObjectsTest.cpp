// The play objects of the newer rooms, played through the screen in the
// shipped rooms: the claw machine's joystick, the lobby's hose thermometer,
// the playground's surprise box, the garden's bonfire, bird and chameleon.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HospitalRoomFixture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "hospital/IEBonFire.h"
#include "hospital/IOChameleon.h"
#include "hospital/IOClawMachine.h"
#include "hospital/IOFlyingBird.h"
#include "hospital/IOInstantiateWithTween.h"
#include "hospital/IOJoyStickHandle.h"
#include "hospital/IOMovableSlot.h"
#include "hospital/IOSecretDoor.h"
#include "engine/physics/BoxCollider2D.h"
#include "objects/IOAnimatedDoor.h"
#include "hospital/IORopeHandle.h"
#include "hospital/IOWoodLog.h"
#include "objects/DigitDisplay.h"

namespace {

// Has no set-up of its own: each test opens the shipped room it needs and looks up the objects
// there. Tests that use ClawX must set `claw` first.
class PlayObjects : public HospitalRoomTest {
 protected:
  engine::Vector2 At(const std::string& name) const {
    engine::Transform* t = Part(name);
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value. A
    // missing part is reported and the screen origin is returned, so the test goes on.
    EXPECT_NE(t, nullptr) << name;
    return t ? Screen(t->position()) : engine::Vector2{};
  }
  // Presses at `from`, moves to `to` in ten steps and keeps holding.
  void Press(engine::Vector2 from, engine::Vector2 to) {
    engine::Input::PointerDown(0, from);
    // The press needs to be taken up before the first move, or the drag could begin away from the
    // object.
    Frames(2);
    for (int i = 1; i <= 10; ++i) {
      // Step i lies i tenths of the way along, so a push of 60 pixels moves 6 pixels a frame.
      engine::Input::PointerMove(0, from + (to - from) * (static_cast<float>(i) / 10));
      Frames(1);
    }
    // Remembered so that the later PointerUp happens where the pointer already is and adds no last
    // movement.
    held = to;
  }
  // Local x, the same space as leftLimit and rightLimit, so it can be compared with them directly.
  float ClawX() const { return claw->claw->transform()->localPosition().x; }

  Game::IOClawMachine* claw = nullptr;
};

TEST_F(PlayObjects, TheJoystickSteersTheClawAtTwoUnitsASecondWithinItsRail) {
  Open("Mansion02");
  claw = First<Game::IOClawMachine>();
  ASSERT_NE(claw, nullptr);
  // The machine stands at the far end of the playground: bring it into view.
  Run({{{"drag", {{600, 180}, {40, 180}}}, {"seconds", 0.4}}, {{"seconds", 1}},
       {{"drag", {{600, 180}, {40, 180}}}, {"seconds", 0.4}}, {{"seconds", 1}}});
  // Looked up after the drags, because scrolling the view changes where the knob is on the screen.
  const engine::Vector2 knob = At("JoystickKnob");
  struct Case {
    float push;  // screen pixels
    float limit;
  };
  // The second case starts with the claw at the right end, where the first one left it, so it
  // covers the whole rail.
  for (const Case c : {Case{60, claw->rightLimit}, Case{-60, claw->leftLimit}}) {
    SCOPED_TRACE(c.push);
    Press(knob, knob + engine::Vector2{c.push, 0});
    // A short lead, so that the claw is already moving when the measured stretch begins.
    Seconds(0.1);
    const float x0 = ClawX();
    Seconds(0.25);
    EXPECT_NEAR(std::fabs(ClawX() - x0), 2.0f * 0.25f, 0.05f) << "two units a second";
    // Movement and push must have the same sign: half a unit to the left under a push of -60 gives
    // a product of +30.
    EXPECT_GT((ClawX() - x0) * c.push, 0) << "the way the knob is pushed";
    // Together with the time already held this makes about 2.35 s, or 4.7 units at full speed. A
    // rail longer than that would need a longer wait.
    Seconds(2);
    EXPECT_FLOAT_EQ(ClawX(), c.limit) << "it stops at the end of its rail";
    engine::Input::PointerUp(0, held);
    Frames(3);
    // Taken three frames after the release, so that the frames in which letting go takes effect
    // don't count as movement.
    const float stopped = ClawX();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ClawX(), stopped) << "let go, the claw stops";
    auto* stick = First<Game::IOJoyStickHandle>();
    EXPECT_FLOAT_EQ(stick->StickAngle(), 0) << "and the stick stands upright";
  }
}

TEST_F(PlayObjects, TheHoseReadsAGrownUpsTemperatureUntilItLeavesThem) {
  // Seeded before the room opens, so that random choices made while it loads come out the same in
  // each run.
  engine::Random::InitState(7);
  Open("GroundFloor");
  auto* hose = First<Game::IORopeHandle>();
  ASSERT_NE(hose, nullptr);
  Core::IObject* visitor = Named("Visitor");
  ASSERT_NE(visitor, nullptr);
  // "00" stands for no reading, which is why the waits below compare against it.
  EXPECT_EQ(hose->Reading(), "00");
  const engine::Vector3 chest = HoverCentre(visitor);
  CarryTo(hose, chest);
  ASSERT_TRUE(RunUntil([&] { return hose->Reading() != "00"; }, 2)) << "over the grown-up";
  const std::string reading = hose->Reading();
  const int degrees = std::stoi(reading);
  EXPECT_GE(degrees, 91);
  EXPECT_LE(degrees, 99);
  for (float dx : {0.3f, -0.3f, 0.2f}) {
    Jump({dx, 0.1f});
    Frames(5);
    // A value drawn anew for each frame or move would soon differ, so this shows that the reading
    // is kept for as long as the hose stays over one visitor.
    EXPECT_EQ(hose->Reading(), reading) << "the same grown-up, the same reading";
  }
  // Off to the empty wall, and back home when let go.
  Jump({3.5f, 3.0f});
  ASSERT_TRUE(RunUntil([&] { return hose->Reading() == "00"; }, 2)) << "left the grown-up";
  // Straight-line distance from the holder. The pointer may go further, but the handle may not
  // pass the length of its pipe, give or take 0.01.
  const float reach = std::hypot(hose->Position().x - hose->initPos.x, hose->Position().y - hose->initPos.y);
  EXPECT_LE(reach, hose->pipeLength + 0.01f) << "the hose holds it";
  LetGo();
  EXPECT_TRUE(RunUntil([&] {
    const engine::Vector3 p = hose->Position();
    return std::fabs(p.x - hose->initPos.x) < 0.01f && std::fabs(p.y - hose->initPos.y) < 0.01f;
  }, 3)) << "back in its holder";
}

TEST_F(PlayObjects, TheSurpriseBoxMakesTwoThingsAndGoes) {
  Open("Mansion02");
  auto* box = First<Game::IOInstantiateWithTween>();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->spawnedObjects.empty()) << "it makes its one item";
  auto balls = [&] {
    int n = 0;
    // Adds 1 for each live object named Ball; the check on `o` skips entries whose object is gone.
    for (auto& [key, o] : Room()->iObjects) n += o && o->GetName() == "Ball";
    return n;
  };
  // The room may have balls of its own, so the box is judged by the difference.
  const int before = balls();
  // The Ref turns false when the box is destroyed. The raw pointer would then be dangling and must
  // not be used after the second tap.
  engine::Ref<Game::IOInstantiateWithTween> alive(box);
  Run({{{"tap_object", "SurpriseBox"}}, {{"seconds", 0.8}}});
  ASSERT_TRUE(alive) << "one made: still there";
  Run({{{"tap_object", "SurpriseBox"}}, {{"seconds", 1.0}}});
  EXPECT_FALSE(alive) << "two made: gone in a puff";
  EXPECT_EQ(balls(), before + 2);
}

TEST_F(PlayObjects, ABurningFireTakesLogsAndATapPutsItOut) {
  Open("Mansion01");
  auto* fire = First<Game::IEBonFire>();
  ASSERT_NE(fire, nullptr);
  ASSERT_TRUE(fire->IsBurning());
  auto logs = Room()->GetComponentsInChildren<Game::IOWoodLog>(false);
  ASSERT_GE(logs.size(), 2u);
  // Held as Refs because the fire destroys the log it takes, and the pointers in `logs` don't
  // notice that.
  engine::Ref<Game::IOWoodLog> first(logs[0]), second(logs[1]);
  CarryTo(first.get(), fire->transform()->position() + engine::Vector3{0, 0.4f, 0});
  LetGo();
  EXPECT_FALSE(first) << "the fire took the log";
  // In spite of its name, fireEmmissionRate is compared with a particle size here: a log sets
  // startSize to it, and within four seconds startSize is back at the default.
  EXPECT_FLOAT_EQ(fire->particleEffect->startSize, fire->fireEmmissionRate) << "and flares up";
  EXPECT_TRUE(RunUntil([&] { return fire->particleEffect->startSize == fire->defaultFireEmmissionRate; }, 4));

  Run({{{"tap_object", "Bonfire"}}, {{"frames", 5}}});
  ASSERT_FALSE(fire->IsBurning()) << "a tap puts it out";
  CarryTo(second.get(), fire->transform()->position() + engine::Vector3{0, 0.4f, 0});
  LetGo();
  // Leaves time for a log that is taken late to disappear before the check.
  Seconds(1);
  EXPECT_TRUE(second) << "a cold fire takes no log";
  Run({{{"tap_object", "Bonfire"}}, {{"frames", 5}}});
  EXPECT_TRUE(fire->IsBurning()) << "a tap lights it again";

  // More logs come out of the basket.
  const size_t n = Room()->GetComponentsInChildren<Game::IOWoodLog>(false).size();
  for (int i = 0; i < 3; ++i) {
    Run({{{"tap_object", "LogBasket"}}, {{"seconds", 1}}});
  }
  EXPECT_EQ(Room()->GetComponentsInChildren<Game::IOWoodLog>(false).size(), n + 3) << "the basket never runs out";
}

TEST_F(PlayObjects, TheBirdHoversWhereItIsLeftThenFliesHome) {
  Open("Mansion01");
  auto* bird = First<Game::IOFlyingBird>();
  ASSERT_NE(bird, nullptr);
  const engine::Vector3 home = bird->transform()->position();
  // Carrying can move the bird to another parent, so the first one is kept to check that it
  // returns there and not just to the same spot.
  engine::Transform* perch = bird->transform()->parent();
  CarryTo(bird, home + engine::Vector3{3, -1, 0});
  LetGo();
  const engine::Vector3 left = bird->transform()->position();
  // The bird was carried 3 across and 1 down, about 3.16 units. Asking for more than 2 allows for
  // some shift on release while ruling out a bird that never left home.
  EXPECT_GT(std::hypot(left.x - home.x, left.y - home.y), 2.0f);
  Seconds(2);
  EXPECT_NEAR(bird->transform()->position().x, left.x, 0.01f) << "it hovers where it was let go";
  EXPECT_NEAR(bird->transform()->position().y, left.y, 0.01f);
  EXPECT_TRUE(RunUntil([&] {
    const engine::Vector3 p = bird->transform()->position();
    // Also waits for the flight to be over, because the parent is checked next and being near home
    // doesn't yet mean that the bird has landed.
    return std::fabs(p.x - home.x) < 0.01f && std::fabs(p.y - home.y) < 0.01f && !bird->IsFlyingHome();
  }, 5)) << "then flies home";
  EXPECT_EQ(bird->transform()->parent(), perch);
}

TEST_F(PlayObjects, TheChameleonTakesTheColourOfWhatItSitsOn) {
  Open("Mansion01");
  auto* chameleon = First<Game::IOChameleon>();
  Core::IObject* can = Named("WateringCan");
  ASSERT_NE(chameleon, nullptr);
  ASSERT_NE(can, nullptr);
  // The middle of the can's blue body.
  CarryTo(chameleon, can->transform()->position() + engine::Vector3{0.1f, -0.1f, 0});
  LetGo();
  // The colour needs a moment to change after the chameleon has been put down.
  Seconds(1);
  const engine::Color c = chameleon->GetComponent<engine::SpriteRenderer>()->color();
  // White or grey has equal blue and red and fails this, so an untinted chameleon can't pass.
  EXPECT_GT(c.b, c.r + 0.3f) << "blue: " << c.r << " " << c.g << " " << c.b;
  EXPECT_FLOAT_EQ(c.a, 1);
}

}  // namespace

namespace {

// Uses the same fixture as the tests above: unnamed namespaces in one source file are one and the
// same.
TEST_F(PlayObjects, NoSteeringAndNoSecondGrabWhileAPrizeIsOnItsWay) {
  Open("Mansion02");
  claw = First<Game::IOClawMachine>();
  ASSERT_NE(claw, nullptr);
  Run({{{"drag", {{600, 180}, {40, 180}}}, {"seconds", 0.4}}, {{"seconds", 1}},
       {{"drag", {{600, 180}, {40, 180}}}, {"seconds", 0.4}}, {{"seconds", 1}}});
  // Counts all the room's objects, so nothing else may join or leave the room during this test.
  const size_t before = Room()->iObjects.size();
  Run({{{"tap_object", "ClawButton"}}, {{"frames", 5}}});
  // The flag is already set as the claw goes down and is cleared when the prize is out, so it
  // marks the whole run and not just the moment of gripping.
  ASSERT_TRUE(claw->isGiftGrabbed) << "the button sends the claw down";
  const float x = ClawX();
  // Pushing the joystick and pressing again while it grabs change nothing.
  const engine::Vector2 knob = At("JoystickKnob");
  Press(knob, knob + engine::Vector2{-60, 0});
  Seconds(0.5);
  // During the first part of the grab the claw goes straight down, so any sideways movement here
  // would come from the joystick.
  EXPECT_FLOAT_EQ(ClawX(), x) << "no steering during a grab";
  engine::Input::PointerUp(0, held);
  Run({{{"tap_object", "ClawButton"}}, {{"frames", 5}}});
  EXPECT_TRUE(RunUntil([&] { return !claw->isGiftGrabbed; }, 8)) << "the prize goes out";
  // The claw drives itself to the right end to drop the prize, whatever the joystick asked for.
  EXPECT_FLOAT_EQ(ClawX(), claw->rightLimit) << "over the chute";
  // Two presses but only one new object: the second press was ignored, not saved for later.
  EXPECT_EQ(Room()->iObjects.size(), before + 1) << "one prize for one grab";
}

TEST_F(PlayObjects, TheCarouselMovesOneSlotAtATimeAndStopsAtItsEnds) {
  Open("ClothesShop");
  auto* carousel = First<Game::IOMovableSlot>();
  ASSERT_NE(carousel, nullptr);
  const int last = static_cast<int>(carousel->slots.size()) - 1;
  // Half the number of slots, rounded down: five slots give index 2, and four give 2 as well.
  EXPECT_EQ(carousel->currentFocusedSlot, (last + 1) / 2) << "the middle one faces the child";
  // Lets the opening movement settle, since the colliders are checked next.
  Seconds(2.2);
  // Looks at the first collider under the slot, inactive children included. A slot without one
  // counts as not touchable.
  auto touchable = [&](int i) {
    auto colliders = carousel->slots[static_cast<size_t>(i)]->GetComponentsInChildren<engine::BoxCollider2D>(true);
    return !colliders.empty() && colliders.front()->enabled();
  };
  EXPECT_TRUE(touchable(carousel->currentFocusedSlot));
  // Reads the slot after the middle one, so the carousel needs at least three slots; with two, the
  // index would be past the end.
  EXPECT_FALSE(touchable(carousel->currentFocusedSlot + 1)) << "only the slot in the window";
  // Two quick presses: the second comes while the row still moves.
  const int start = carousel->currentFocusedSlot;
  // The presses are three frames apart, well within one move. Honouring both would end at start -
  // 2.
  Run({{{"tap_object", "CarouselArrowLeft"}}, {{"frames", 3}}, {{"tap_object", "CarouselArrowLeft"}}, {{"seconds", 0.8}}});
  EXPECT_EQ(carousel->currentFocusedSlot, start - 1) << "a press during a move is ignored";
  // Presses more often than there are slots, so the last presses push against the end. The 0.7 s
  // between them lets each move finish, as a press during a move wouldn't count.
  for (int i = 0; i < last + 2; ++i) Run({{{"tap_object", "CarouselArrowLeft"}}, {{"seconds", 0.7}}});
  EXPECT_EQ(carousel->currentFocusedSlot, 0) << "not past the first";
  EXPECT_TRUE(touchable(0));
  for (int i = 0; i < last + 2; ++i) Run({{{"tap_object", "CarouselArrowRight"}}, {{"seconds", 0.7}}});
  EXPECT_EQ(carousel->currentFocusedSlot, last) << "not past the last";
  // The row slides past a fixed window, so the slot in focus is the one whose local x is 0.
  const float x = carousel->slots[static_cast<size_t>(last)]->transform()->localPosition().x;
  EXPECT_NEAR(x, 0, 1e-3) << "the focused slot sits in the window";
}

TEST_F(PlayObjects, TheSecretSafeOpensToItsSequenceAndAWrongButtonStartsOver) {
  Open("PetShop");
  auto* safe = First<Game::IOSecretDoor>();
  ASSERT_NE(safe, nullptr);
  // The presses below are written for this order, so a changed pattern in the room stops the test
  // here instead of failing further on.
  ASSERT_EQ(safe->sequencePattern, (std::vector<int>{2, 3, 1}));
  auto press = [&](int n) { Run({{{"tap_object", "SecretButton" + std::to_string(n)}}, {{"frames", 2}}}); };
  press(2);
  // currentIndex counts the right presses so far, and so also points at the next number expected.
  EXPECT_EQ(safe->currentIndex, 1);
  // Buttons are numbered from 1 and their lights from 0, so button 2 has light 1.
  EXPECT_TRUE(safe->highlightedSprite[1]->activeSelf()) << "a right press lights its button";
  press(1);  // wrong: the third button was next
  // Half a second falls inside the one-second penalty, where the red lights and the old index can
  // both be seen.
  Seconds(0.5);
  for (auto& h : safe->highlightedSprite) EXPECT_TRUE(h->activeSelf()) << "every light shows red";
  EXPECT_EQ(safe->currentIndex, 1) << "the sequence still stands for a moment";
  // Brings the wait to 1.2 s, just past the second after which the safe starts over.
  Seconds(0.7);
  EXPECT_EQ(safe->currentIndex, 0) << "a second later it starts over";
  for (auto& h : safe->highlightedSprite) EXPECT_FALSE(h->activeSelf());
  EXPECT_FALSE(safe->isDoorOpened);
  // The whole sequence has to be entered again; the right press made before the mistake no longer
  // counts.
  for (int n : {2, 3, 1}) press(n);
  EXPECT_TRUE(safe->isDoorOpened);
  EXPECT_EQ(safe->door->CurrentState(), 1) << "the door swings open";
  // Comparing the whole list also shows that the event is sent just once and that the failed try
  // sent none.
  EXPECT_EQ(EventTexts("secret_compartment"), (std::vector<std::string>{"Secret Compartment Opened"}));
}

}  // namespace
