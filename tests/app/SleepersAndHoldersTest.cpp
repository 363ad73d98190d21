// Characters a child puts to bed and toys a character holds, in the shipped
// rooms: the sleeper lies on the mattress with its head on the pillow, and
// the sleeper and the toy are found exactly where the child left them after
// leaving, reopening and a restart.
#include <gtest/gtest.h>

#include <string>

#include "ShippedRoomFixture.h"
#include "characters/NewBornCharacter.h"
#include "characters/PaletteObject.h"
#include "engine/render/Screen.h"
#include "objects/IEBed.h"

namespace {

constexpr const char* kClinicBoy = "5bb4e2d577f627cb006d7a9721b79e10";
constexpr const char* kWardNewBorn = "f49c69d24728fafed7ec5cca5e4135f1";

class SleepersAndHolders : public ShippedRoomTest {
 protected:
  // The character of that key asleep in `bed` with every move ended, or null
  // once `timeout` seconds have passed without it.
  Game::PaletteObject* AsleepIn(const std::string& guid, const std::string& bed, double timeout = 5) {
    Game::PaletteObject* found = nullptr;
    engine::Vector3 last{1e9f, 1e9f, 1e9f};
    RunUntil(
        [&] {
          Game::PaletteObject* o = Placed(guid);
          if (!o || o->CurrentStateName() != "Sleep" || !o->CurrentBed) return false;
          if (o->CurrentBed->transform() != Part(bed)) return false;
          // Still while two frames follow each other: the move onto it ended.
          const engine::Vector3 p = o->LocalPosition();
          const bool still = std::abs(p.x - last.x) < 1e-4f && std::abs(p.y - last.y) < 1e-4f;
          last = p;
          if (still) found = o;
          return still;
        },
        timeout);
    return found;
  }
};

// The pillow and the mattress of the clinic's bed, in the bed's own space.
constexpr float kCotMattressHalfHeight = 0.3f;
constexpr float kPillowLeft = -1.5f, kPillowRight = -0.5f, kMattressTop = 0.25f, kBedHalfLength = 1.7f;

// The three screen shapes a child plays on, at half size.
struct ScreenShape {
  int w, h;
};
class SleeperOnEveryScreen : public SleepersAndHolders, public testing::WithParamInterface<ScreenShape> {};

TEST_P(SleeperOnEveryScreen, TheBoyPutToBedLiesOnItHeadOnThePillowAndStaysSoAfterLeavingReopeningAndARestart) {
  {
    engine::Screen::SetSize(GetParam().w, GetParam().h);
    BootToTownMap();
    Open("Clinic");
    Seconds(1);
    DragOnto("Boy", "Bed");
    Game::PaletteObject* boy = AsleepIn(kClinicBoy, "Bed");
    ASSERT_NE(boy, nullptr);
    engine::Transform* bed = Part("Bed");
    const engine::Vector3 lay = boy->LocalPosition();
    const engine::Vector3 head = boy->headTransform->position() - bed->position();
    EXPECT_GT(head.x, kPillowLeft);
    EXPECT_LT(head.x, kPillowRight);
    EXPECT_GT(head.y, kMattressTop);
    // The whole body on the mattress, nothing past the foot or the head end.
    EXPECT_GT(boy->transform()->position().x - bed->position().x, -kBedHalfLength);
    EXPECT_LT(boy->transform()->position().x - bed->position().x, kBedHalfLength);

    for (int visit = 0; visit < 3; ++visit) {
      SCOPED_TRACE(visit == 2 ? "after a restart" : "reopened");
      LeaveToTown();
      if (visit == 2) Restart();
      Open("Clinic");
      boy = AsleepIn(kClinicBoy, "Bed");
      ASSERT_NE(boy, nullptr);
      EXPECT_NEAR(boy->LocalPosition().x, lay.x, 0.01f);
      EXPECT_NEAR(boy->LocalPosition().y, lay.y, 0.01f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SleeperOnEveryScreen, testing::Values(ScreenShape{640, 360}, ScreenShape{512, 384}, ScreenShape{780, 360}),
                         [](const testing::TestParamInfo<ScreenShape>& i) {
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

TEST_F(SleepersAndHolders, TheNewBornLaidBackInTheWardsCotLiesWhereItFirstLayAfterEveryVisitAndARestart) {
  BootToTownMap();
  Open("FirstFloor");
  Game::PaletteObject* baby = AsleepIn(kWardNewBorn, "Mattress");
  ASSERT_NE(baby, nullptr);
  const engine::Vector3 lay = baby->LocalPosition();
  // On the mattress, not above its rail.
  EXPECT_GT(lay.y, -kCotMattressHalfHeight);
  EXPECT_LT(lay.y, kCotMattressHalfHeight);

  // Out onto the floor and back into the cot by hand.
  float x = 0, y = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("NewBorn", x, y));
  Run({{{"drag", {{x, y}, {engine::Screen::width() * 0.3f, y}}}, {"seconds", 0.5}}});
  ASSERT_TRUE(RunUntil([&] { return Placed(kWardNewBorn) && !Placed(kWardNewBorn)->CurrentBed; }));
  DragOnto("NewBorn", "Mattress");
  baby = AsleepIn(kWardNewBorn, "Mattress");
  ASSERT_NE(baby, nullptr);
  EXPECT_NEAR(baby->LocalPosition().x, lay.x, 0.01f);
  EXPECT_NEAR(baby->LocalPosition().y, lay.y, 0.01f);

  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit == 2 ? "after a restart" : "reopened");
    LeaveToTown();
    if (visit == 2) Restart();
    Open("FirstFloor");
    baby = AsleepIn(kWardNewBorn, "Mattress");
    ASSERT_NE(baby, nullptr);
    EXPECT_NEAR(baby->LocalPosition().x, lay.x, 0.01f);
    EXPECT_NEAR(baby->LocalPosition().y, lay.y, 0.01f);
  }
}

// The girl standing in front of the clinic's dustbin takes the thermometer
// dropped by it; she still holds it, and nothing else of the room has it,
// after leaving, a visit to another room, reopening and a restart.
TEST_F(SleepersAndHolders, AThermometerTheGirlTookByTheDustbinStaysInHerHandAcrossVisitsAndARestart) {
  BootToTownMap();
  Open("Clinic");
  Seconds(1);
  DragOnto("Thermometer", "Clinic/Girl/Body/UpperArmL/LowerArmL/HandL");
  auto inHerHand = [&] {
    Core::IObject* t = Named("Thermometer");
    return t && t->Parent() && t->Parent()->GetName() == "HandL" && t->Parent()->transform()->IsChildOf(Part("Clinic/Girl"));
  };
  ASSERT_TRUE(RunUntil(inHerHand, 3));
  Seconds(0.5);
  const engine::Vector3 held = Named("Thermometer")->LocalPosition();

  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit == 2 ? "after a restart" : "reopened");
    LeaveToTown();
    if (visit == 1) {
      // A room she does not stand in shows no thermometer of hers.
      Open("ModernHome01");
      Seconds(1);
      EXPECT_EQ(Named("Thermometer"), nullptr);
      EXPECT_EQ(Part("ModernHome01/Girl"), nullptr);
      LeaveToTown();
    }
    if (visit == 2) Restart();
    Open("Clinic");
    ASSERT_TRUE(RunUntil(inHerHand, 3));
    Seconds(0.5);
    Core::IObject* t = Named("Thermometer");
    ExpectNear(t->LocalPosition(), held);
    // On screen, at her hand, not up the wall.
    EXPECT_LT(t->Position().y, Room()->Camera()->transform()->position().y);
  }
}

}  // namespace
