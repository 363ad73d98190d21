// The lobby's queue tickets, played through the screen: the dispenser hands
// out numbered tickets, the now-serving display takes only the ticket it
// shows and moves on, and a tap steps its number through the tickets out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HospitalRoomFixture.h"
#include "ShippedRoomFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "hospital/IOCard.h"
#include "hospital/IOCardDisplay.h"
#include "hospital/IOCardSpawner.h"
#include "objects/DigitDisplay.h"

namespace {

using Game::IOCard;

// Keeps the dispenser and the display of the ground floor at hand, and plays with them through
// taps and drags, so that the tests read like a child's moves in the lobby.
class QueueCards : public HospitalRoomTest {
 protected:
  // Calls AppShellTest's set-up by name and then opens the room itself, because the characters
  // must be cleared after the town map has booted and before the lobby opens.
  void SetUp() override {
    AppShellTest::SetUp();
    BootToTownMap();
    NoCharactersStanding();
    OpenHospitalRoom("GroundFloor");
    if (HasFatalFailure()) return;
    dispenser = First<Game::IOCardSpawner>();
    display = First<Game::IOCardDisplay>();
    ASSERT_NE(dispenser, nullptr);
    ASSERT_NE(display, nullptr);
  }
  std::vector<IOCard*> Cards() const { return IOCard::AllSorted(Room()); }
  // The numbers in the order AllSorted gives the tickets. A ticket still waiting in the slot is
  // counted too.
  std::vector<int> Numbers() const {
    std::vector<int> n;
    for (IOCard* c : Cards()) n.push_back(c->GetCardNo());
    return n;
  }
  // The wait lets the new ticket come out, so that the dispenser's child can be read straight
  // afterwards.
  void TapDispenser() {
    TapObject("TicketDispenser");
    Seconds(0.7);
  }
  // Presses the object where it is and carries it until its middle is over
  // the world point (a held object rides above the finger), then lets go.
  void Carry(Core::IObject* o, engine::Vector3 to) {
    const engine::Vector2 from = Screen(o->transform()->position());
    // Pixels for one world unit: an orthographic size is half the height of the view. With a
    // screen 1000 high and a size of 10 this is 50.
    const float ppu = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
    engine::Vector2 goal = Screen(to);
    // Moves the finger's goal by the distance the held object rides from it. With a height of 2,
    // an elevation offset of 0.5 and 50 pixels a unit, that is (1 - 0.5) * 50 = 25 pixels.
    goal.y += (o->Height() / 2 - o->elevationOffset) * ppu;
    // One finger, id 0, goes down, makes ten even moves of which the last lands on the goal, rests
    // for 40 frames so the object can catch up, and lifts at the same point.
    nlohmann::json steps = nlohmann::json::array({{{"down", {from.x, from.y}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {from.x + (goal.x - from.x) * i / 10, from.y + (goal.y - from.y) * i / 10}}, {"id", 0}});
    steps.push_back({{"frames", 40}});
    steps.push_back({{"up", {goal.x, goal.y}}, {"id", 0}});
    Run(steps);
  }
  // Takes the waiting ticket out of the dispenser and puts it on the floor.
  IOCard* TakeTicket(float x) {
    IOCard* waiting = dispenser->_child.get();
    EXPECT_NE(waiting, nullptr) << "no ticket waits in the slot";
    // The expectation above reports a missing ticket but does not stop, so the null has to be
    // turned away before Carry uses it.
    if (!waiting) return nullptr;
    Carry(waiting, {x, -7.2f, 0});
    // The ticket may still be moving after the release. Waiting for its coroutine, for up to 3
    // seconds, keeps the next tap or drag from meeting it on its way.
    EXPECT_TRUE(RunUntil([&] { return !waiting->moveCoroutine.IsRunning(); }, 3));
    EXPECT_EQ(dispenser->_child.get(), nullptr);
    return waiting;
  }
  // Null when no ticket has that number, which the tests use to see that one was swallowed.
  IOCard* Ticket(int no) const {
    for (IOCard* c : Cards())
      if (c->GetCardNo() == no) return c;
    return nullptr;
  }
  // Only makes the drop. Whether the display takes the ticket takes time to show, so callers wait
  // with RunUntil.
  void Post(int no) {
    IOCard* c = Ticket(no);
    ASSERT_NE(c, nullptr) << no;
    Carry(c, display->transform()->position());
  }
  std::string Shown() const { return display->text->text(); }
  // The number the next ticket will get, not that of the ticket in the slot: with 01 waiting it
  // reads 02.
  std::string NextOnDispenser() const { return dispenser->numberText->text(); }

  Game::IOCardSpawner* dispenser = nullptr;
  Game::IOCardDisplay* display = nullptr;
};

// Each pass taps twice: the first tap makes ticket i, the second must make nothing while the slot
// is full. The ticket is then laid on the floor, from x -0.6 for the first to 3.0 for the fifth,
// so that they lie apart. After the fifth the label reads 06, though the limit keeps that ticket
// from being made.
TEST_F(QueueCards, TicketsTakeTheSmallestFreeNumberAndNoneAreMadeAtTheLimit) {
  EXPECT_EQ(NextOnDispenser(), "01");
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    TapDispenser();
    ASSERT_NE(dispenser->_child.get(), nullptr);
    EXPECT_EQ(dispenser->_child->text->text(), IOCard::Label(i)) << "two digits";
    EXPECT_EQ(NextOnDispenser(), IOCard::Label(i + 1));
    TapDispenser();
    EXPECT_EQ(Cards().size(), static_cast<size_t>(i)) << "none while one waits in the slot";
    TakeTicket(-1.5f + 0.9f * static_cast<float>(i));
  }
  TapDispenser();
  EXPECT_EQ(dispenser->_child.get(), nullptr) << "five out: the limit";
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4, 5}));

  // 01 and 02 are served; with 03, 04 and 05 out the next is 01, then 02.
  Post(1);
  ASSERT_TRUE(RunUntil([&] { return Shown() == "02"; }, 3));
  Post(2);
  ASSERT_TRUE(RunUntil([&] { return Shown() == "03"; }, 3));
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 4, 5}));
  // Three tickets are out, so the limit no longer holds. The smallest free number is 01, and with
  // that taken the next is 02, which is left waiting in the slot.
  TapDispenser();
  TakeTicket(-1.5f);
  TapDispenser();
  EXPECT_EQ(dispenser->_child->GetCardNo(), 2) << "01 and 03 out: 02";
}

TEST_F(QueueCards, TheDisplayTakesOnlyTheShownNumberAndBlinksRedFourTimesAtAnother) {
  for (int i = 0; i < 2; ++i) {
    TapDispenser();
    TakeTicket(-1 + 1.5f * static_cast<float>(i));
  }
  // Remembered before the wrong ticket is posted, to compare with once the blinking is over.
  const engine::Color own = display->text->color();
  Post(2);
  // Count the times the number turns red while it blinks.
  int reds = 0;
  bool red = false;
  for (int f = 0; f < 90; ++f) {
    Frames(1);
    const engine::Color c = display->text->color();
    const bool now = c.r > 0.95f && c.g < 0.05f && c.b < 0.05f;
    // Counts only the change to red, so a blink that stays red for several frames counts once:
    // red, red, own, red gives 2.
    if (now && !red) ++reds;
    red = now;
  }
  EXPECT_EQ(reds, 4);
  EXPECT_EQ(display->text->color(), own) << "back to its own colour";
  EXPECT_EQ(Shown(), "01");
  ASSERT_NE(Ticket(2), nullptr) << "a wrong ticket is not taken";
  // The refused ticket must not only exist still but also not hang on the display as its child.
  EXPECT_NE(Ticket(2)->transform()->parent(), display->transform());

  Post(1);
  ASSERT_TRUE(RunUntil([&] { return Ticket(1) == nullptr; }, 3)) << "the shown ticket is swallowed";
  EXPECT_TRUE(RunUntil([&] { return Shown() == "02"; }, 3)) << "then the lowest left";
  Post(2);
  ASSERT_TRUE(RunUntil([&] { return Cards().empty(); }, 3));
  EXPECT_TRUE(RunUntil([&] { return Shown() == "01"; }, 3)) << "none left: 01";
}

TEST_F(QueueCards, ATapStepsTheDisplayThroughTheTicketsOut) {
  // With no tickets out there is no number to step to, so the display must stay at 01.
  TapObject("ServingDisplay");
  Frames(2);
  EXPECT_EQ(Shown(), "01") << "no tickets: nothing changes";
  for (int i = 0; i < 4; ++i) {
    TapDispenser();
    TakeTicket(-1.5f + 1.2f * static_cast<float>(i));
  }
  Post(1);
  ASSERT_TRUE(RunUntil([&] { return Shown() == "02"; }, 3));
  Post(2);
  ASSERT_TRUE(RunUntil([&] { return Shown() == "03"; }, 3));
  // Tickets 03 and 04 out, and 02 handed out again: 02, 03, 04.
  TapDispenser();
  TakeTicket(3.0f);
  // Serving 01 and 02 freed both numbers, and the dispenser gives the smallest, so 01 is out again
  // beside 03 and 04.
  ASSERT_EQ(Numbers(), (std::vector<int>{1, 3, 4}));
  // The display stands at 03 here. Taps go up through the numbers that are out and wrap round: 04,
  // then 01, then 03 because no 02 is out, then 04 and 01 again.
  for (const char* expected : {"04", "01", "03", "04", "01"}) {
    TapObject("ServingDisplay");
    Frames(2);
    EXPECT_EQ(Shown(), expected);
  }
}

// A ticket carried about the room keeps its number when the room is left
// and when the game starts again.
class QueueCardsSaved : public ShippedRoomTest {};

TEST_F(QueueCardsSaved, ATicketKeepsItsNumberAcrossARestart) {
  BootToTownMap();
  NoCharactersStanding();
  OpenHospitalRoom("GroundFloor");
  for (int i = 0; i < 2; ++i) {
    TapObject("TicketDispenser");
    Seconds(0.7);
    // Looked up on each pass from the room itself, as this fixture keeps no pointers to the
    // dispenser.
    auto* d = Room()->GetComponentsInChildren<Game::IOCardSpawner>(false).front();
    IOCard* t = d->_child.get();
    ASSERT_NE(t, nullptr);
    const engine::Vector2 from = testing_support::ScreenOf(Room(), {t->Position().x, t->Position().y});
    const engine::Vector2 to = testing_support::ScreenOf(Room(), {-1.0f + 2.0f * static_cast<float>(i), -6.5f});
    Run({{{"drag", {{from.x, from.y}, {to.x, to.y}}}, {"seconds", 0.5}}, {{"seconds", 1.5}}});
  }
  // Leaving the room and then restarting takes the tickets through both ways of being put away.
  // Pointers from before are of no use afterwards, so the tickets and the dispenser are looked up
  // again.
  LeaveToTown();
  Restart();
  OpenHospitalRoom("GroundFloor");
  std::vector<int> numbers;
  for (IOCard* c : IOCard::AllSorted(Room())) numbers.push_back(c->GetCardNo());
  EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
  auto* d = Room()->GetComponentsInChildren<Game::IOCardSpawner>(false).front();
  EXPECT_EQ(d->numberText->text(), "03") << "the dispenser counts the tickets that came back";
}

}  // namespace

namespace {

// Tells the whole round by object names: a ticket is made, dragged to the display and taken, and
// its number becomes free. Here the characters are left standing in the lobby.
TEST_F(QueueCardsSaved, AChildTakesATicketAndIsServed) {
  BootToTownMap();
  OpenHospitalRoom("GroundFloor");
  Run({{{"tap_object", "TicketDispenser"}}, {{"seconds", 1}}});
  ASSERT_EQ(IOCard::AllSorted(Room()).size(), 1u);
  // A copy of the name, used to find the ticket for the drag; the ticket itself is gone once the
  // display has taken it.
  const std::string ticket = IOCard::AllSorted(Room()).front()->GetName();
  Run({{{"drag_object", ticket}, {"to", "ServingDisplay"}, {"seconds", 0.6}}, {{"seconds", 2}}});
  EXPECT_TRUE(IOCard::AllSorted(Room()).empty()) << "the display took ticket 01";
  auto* display = Room()->GetComponentsInChildren<Game::IOCardDisplay>(false).front();
  EXPECT_EQ(display->text->text(), "01");
  Run({{{"tap_object", "TicketDispenser"}}, {{"seconds", 1}}});
  EXPECT_EQ(IOCard::AllSorted(Room()).front()->GetCardNo(), 1) << "01 is free again";
}

}  // namespace
