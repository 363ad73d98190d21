// The Coffee Café played through the screen: its digital clock shows the
// device time in digit pictures, the street outside its window lights up at
// night (and opens lit when the room was left at night), a cup from the
// counter fills with coffee under the machine, what is moved between the
// counter and the tables stays there, and a guest sits on a café chair.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "PaletteDrag.h"
#include "PropRoomFixture.h"
#include "ShippedGuids.h"
#include "characters/PaletteObject.h"
#include "core/surfaces/IETableTop.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/BgBuildingLights.h"
#include "objects/DeviceTime.h"
#include "objects/DigitDisplay.h"
#include "objects/IEClock.h"
#include "objects/IELiquidDispenser.h"
#include "objects/IODayNight.h"
#include "objects/IOChair.h"
#include "objects/IOGlass.h"

namespace {

using Game::DeviceTime;
using Game::IODayNight;

// Each test starts with the café already open. The helpers find their objects by scene path and
// read what is drawn, so a test can poll them with RunUntil, and a renamed scene object must be
// renamed here too.
class CoffeeCafeTest : public PropRoomTest {
 protected:
  void SetUp() override {
    PropRoomTest::SetUp();
    Open("CoffeeCafe");
  }
  // The fixed time is static and outlives the test, so it is cleared here, which also happens
  // after a failed assertion. Otherwise the next test that reads the real clock would get the old
  // time.
  void TearDown() override {
    DeviceTime::SetFixed(std::nullopt);
    PropRoomTest::TearDown();
  }
  Game::DigitDisplay* ClockDigits() const { return Get<Game::DigitDisplay>("CoffeeCafe/DigitalClock/Digits"); }
  // What the clock's places draw, left to right: a digit, ':' or nothing.
  std::string Drawn() const {
    const Game::DigitDisplay* d = ClockDigits();
    std::string drawn;
    for (const auto& place : d->places) {
      const engine::SpriteRenderer* r = place.get();
      // A place that is empty, disabled or has no sprite adds nothing, so unused places leave no
      // gap in the string.
      if (!r || !r->enabled() || !r->sprite()) continue;
      if (r->sprite() == d->colon) drawn += ':';
      // A digit's value is its index in the display's digits: a place drawing digits[7] adds '0' +
      // 7, which is '7'.
      for (size_t i = 0; i < d->digits.size(); ++i)
        if (r->sprite() == d->digits[i]) drawn += static_cast<char>('0' + i);
    }
    return drawn;
  }
  Game::BgBuildingLights* StreetLights() const {
    return Get<Game::BgBuildingLights>("CoffeeCafe/StreetWindow/StreetLights");
  }
  // How much of the lit panes is drawn: the alpha of their tint.
  float PanesShown() const {
    // A block without "_Tint" counts as fully shown, so the daytime check fails if the tint was
    // never set.
    const engine::MaterialPropertyBlock& b = StreetLights()->spriteRenderer->propertyBlock();
    return b.HasColor("_Tint") ? b.GetColor("_Tint").a : 1.0f;
  }
  // State and pane alpha are meant to be read once the transition has ended. The assertion returns
  // from this helper only; the calling test goes on but is still marked failed.
  void SwitchDayNight() {
    TapObject("DayNight");
    ASSERT_TRUE(RunUntil([&] { return !IODayNight::Of(Room())->IsTransitionRunning(); }, 3));
  }
};

struct ClockCase {
  int hour, minute;
  const char* drawn;
};

// WithParamInterface is mixed in because the fixture already derives from testing::Test, and
// TestWithParam would bring in a second one.
class CafeClockTest : public CoffeeCafeTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(CafeClockTest, TheDigitalClockDrawsTheDeviceTimeAsHourColonMinuteWithoutPadding) {
  const ClockCase c = GetParam();
  ASSERT_NE(ClockDigits(), nullptr);
  // The time is fixed after the room has opened, so the running clock has to notice the change by
  // itself; hence the wait that follows.
  DeviceTime::SetFixed(DeviceTime::HourMinute{c.hour, c.minute});
  ASSERT_TRUE(RunUntil([&] { return Drawn() == c.drawn; }, 2)) << "drawn: " << Drawn();
  // Drawn() is rebuilt from the sprites, while these two are the components' own strings. All
  // three must agree, so a wrong picture under a right text is caught.
  EXPECT_EQ(ClockDigits()->text(), c.drawn);
  EXPECT_EQ(Get<Game::IEClock>("CoffeeCafe/DigitalClock")->Shown(), c.drawn);
}

// Five past nine must give "9:5", not "09:05". Midnight keeps both zeros as "0:0", and 23:59 is
// the last minute of the day.
INSTANTIATE_TEST_SUITE_P(Times, CafeClockTest,
                         ::testing::Values(ClockCase{9, 5, "9:5"}, ClockCase{12, 34, "12:34"}, ClockCase{0, 0, "0:0"},
                                           ClockCase{23, 59, "23:59"}, ClockCase{10, 7, "10:7"}));

TEST_F(CoffeeCafeTest, TheClockFollowsTheDeviceClock) {
  // Whatever the time is now, the clock comes to show it (a minute may turn meanwhile).
  ASSERT_TRUE(RunUntil(
      [&] {
        const DeviceTime::HourMinute now = DeviceTime::Now();
        // std::to_string does not pad either, so eleven o'clock is expected as "11:0".
        return Drawn() == std::to_string(now.hour) + ":" + std::to_string(now.minute);
      },
      2))
      << "drawn: " << Drawn();
}

TEST_F(CoffeeCafeTest, NightLightsTheStreetWindowsTheDayPutsThemOutAndALeftNightOpensLit) {
  ASSERT_NE(StreetLights(), nullptr);
  ASSERT_EQ(IODayNight::Of(Room())->state, IODayNight::kDay);
  // LightToggle is the component's own value and PanesShown the alpha really drawn, so both are
  // checked.
  EXPECT_NEAR(StreetLights()->LightToggle(), 0, 1e-3);
  EXPECT_NEAR(PanesShown(), 0, 1e-3) << "lit windows by day";

  SwitchDayNight();
  ASSERT_EQ(IODayNight::Of(Room())->state, IODayNight::kNight);
  EXPECT_NEAR(StreetLights()->LightToggle(), 1, 1e-3);
  EXPECT_NEAR(PanesShown(), 1, 1e-3) << "dark windows at night";

  LeaveToTown();
  Open("CoffeeCafe");
  // The reopened room is given time to restore its state, and the panes are awaited separately
  // because the state alone does not show that they are lit.
  ASSERT_TRUE(RunUntil([&] { return IODayNight::Of(Room())->state == IODayNight::kNight; }, 2));
  ASSERT_TRUE(RunUntil([&] { return PanesShown() > 0.999f; }, 2)) << "reopened at night with dark windows";

  // This switch starts from the restored night, so it also shows that a reopened room can return
  // to day.
  SwitchDayNight();
  EXPECT_NEAR(PanesShown(), 0, 1e-3);
}

TEST_F(CoffeeCafeTest, ACupFromTheCounterFillsWithCoffeeUnderTheMachine) {
  // The cast gives null both when no such object is found and when it is not an IOGlass, so one
  // check covers both.
  auto* cup = dynamic_cast<Game::IOGlass*>(Named("CoffeeCup"));
  ASSERT_NE(cup, nullptr);
  ASSERT_EQ(cup->transform()->parent(), Part("CoffeeCafe/CafeCounter/CounterTop")) << "the cups wait on the counter";
  EXPECT_FLOAT_EQ(cup->GetFilledValue(), 0.0f);
  engine::Transform* spout = Part("CoffeeCafe/CoffeeMachine/CoffeeSpout");
  ASSERT_NE(spout, nullptr);
  auto* machine = spout->gameObject()->GetComponent<Game::IELiquidDispenser>();
  ASSERT_NE(machine, nullptr);
  // restPoint is relative to the spout and is turned into a world position for the carry.
  Carry(cup, spout->TransformPoint(machine->restPoint));
  ASSERT_EQ(cup->transform()->parent(), spout) << "the machine did not take the cup";
  ASSERT_TRUE(RunUntil([&] { return cup->IsCarrierFull(); }, 4));
  // Any of the machine's colours will do. Only red and blue are compared, each within 0.001; green
  // and alpha are ignored.
  bool coffee = false;
  for (const engine::Color& c : machine->liquidColors)
    coffee = coffee || (std::abs(c.r - cup->GetLiquidColor().r) < 1e-3f && std::abs(c.b - cup->GetLiquidColor().b) < 1e-3f);
  EXPECT_TRUE(coffee) << "not one of the machine's coffees";
}

TEST_F(CoffeeCafeTest, ACupMovedFromTheCounterToATableAndTheCakeToTheCounterStayAfterLeaving) {
  const std::string table = "CoffeeCafe/CafeTableRight/TableTop";
  const std::string counter = "CoffeeCafe/CafeCounter/CounterTop";
  ASSERT_NE(HeldOne("Cake", "CoffeeCafe/CafeTableLeft/TableTop"), nullptr) << "the cake waits on the left table";
  DropOn(Named("CoffeeCup"), Get<Core::IETableTop>(table));
  ASSERT_NE(HeldOne("CoffeeCup", table), nullptr) << "the table did not take the cup";
  DropOn(Named("Cake"), Get<Core::IETableTop>(counter));
  ASSERT_NE(HeldOne("Cake", counter), nullptr) << "the counter did not take the cake";
  // Taken after both moves, just before leaving. After reopening, the cup and cake are looked up
  // again by name and table, and no pointer from the earlier visit is used.
  const engine::Vector3 cupAt = HeldOne("CoffeeCup", table)->Position();
  LeaveToTown();
  Open("CoffeeCafe");
  ASSERT_TRUE(RunUntil([&] { return HeldOne("CoffeeCup", table) && HeldOne("Cake", counter); }, 2))
      << "the cup or the cake came back elsewhere";
  ExpectNear(HeldOne("CoffeeCup", table)->Position(), cupAt);
  // This needs a second cup of the same name in the room, and fails if both come back on the
  // table.
  EXPECT_NE(HeldOne("CoffeeCup", counter), nullptr) << "the other cup stays on the counter";
}

TEST_F(CoffeeCafeTest, AGuestBroughtFromThePaletteSitsOnACafeChair) {
  auto* chair = Get<Game::IOChair>("CoffeeCafe/CafeChairB");
  ASSERT_NE(chair, nullptr);
  // The guest is let go at the chair's x, 0.3 above its bottom: with a bottom at -2 that is y =
  // -1.7.
  Game::PaletteObject* guest =
      testing_support::DragOutOfPalette(Room(), Palette(), kGrandma, {chair->Position().x, chair->Bottom() + 0.3f, 0});
  ASSERT_NE(guest, nullptr);
  ASSERT_TRUE(RunUntil([&] { return guest->CurrentStateName() == "Sit"; }, 3)) << guest->CurrentStateName();
  // The state alone would also hold on another seat; the parent proves it is this chair.
  EXPECT_EQ(guest->Parent(), chair);
}

}  // namespace
