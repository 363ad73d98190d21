// Day and night, lamps, clocks and grouped furniture in the shipped rooms:
// the button fades the room to night and back, lamps brighten the night
// once each, the look comes back after leaving and after a restart, clocks
// show the time they are given, and a group moves as one in build mode
// while its parts act alone in play.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ShippedRoomFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ParticleSystem.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "core/TrashSystem.h"
#include "engine/core/Transform.h"
#include "engine/render/Light2D.h"
#include "objects/AnimalObject.h"
#include "objects/ClockHands.h"
#include "objects/IOCeilingMountWrapper.h"
#include "objects/DeviceTime.h"
#include "objects/IOChair.h"
#include "objects/IODayNight.h"
#include "objects/IOLightTap.h"
#include "objects/IOWrapper.h"
#include "objects/TimeClock.h"

namespace {

using Game::IODayNight;
using Game::IOLightTap;

class DayNightRoomTest : public ShippedRoomTest {
 protected:
  void OpenHome() {
    BootToTownMap();
    Open("ModernHome01");
    // Saved things come back one a frame.
    Seconds(0.5);
  }
  IODayNight* DayNight() const { return IODayNight::Of(Room()); }
  IOLightTap* Lamp(const std::string& name) const {
    for (auto& [key, e] : Room()->iEntities)
      if (e->GetName() == name)
        if (auto* lamp = dynamic_cast<IOLightTap*>(e)) return lamp;
    return nullptr;
  }
  engine::Color Light() const { return DayNight()->GlobalLightColor(); }
  // The night brightened by `lamps` switched-on lamps of the default strength.
  engine::Color NightWith(int lamps) const {
    const IODayNight* dn = DayNight();
    const float a = 1.0f - std::exp(-1.2f * 0.18f * static_cast<float>(lamps));
    return dn->NightTimeLightColor + (dn->dayTimeLightColor - dn->NightTimeLightColor) * a;
  }
  // A transition lasts a second and a frame.
  void SwitchDayNight() {
    TapObject("DayNight");
    Seconds(1.1);
  }
};

void ExpectColor(engine::Color a, engine::Color b) {
  EXPECT_NEAR(a.r, b.r, 1e-3);
  EXPECT_NEAR(a.g, b.g, 1e-3);
  EXPECT_NEAR(a.b, b.b, 1e-3);
}

TEST_F(DayNightRoomTest, NightWithTwoLampsOnBrightensByTheLampCurveAndTheDayIsPlain) {
  OpenHome();
  IODayNight* dn = DayNight();
  ASSERT_NE(dn, nullptr);
  // A room without saved day-night data opens by day.
  EXPECT_EQ(dn->state, IODayNight::kDay);
  ExpectColor(Light(), dn->dayTimeLightColor);
  ExpectColor(Room()->Camera()->backgroundColor(), dn->BgDayColor);

  SwitchDayNight();
  EXPECT_EQ(dn->state, IODayNight::kNight);
  ExpectColor(Light(), dn->NightTimeLightColor);
  ExpectColor(Room()->Camera()->backgroundColor(), dn->BgNightColor);

  TapObject("FloorLamp");
  TapObject("CeilingLampLight");
  Frames(2);
  EXPECT_EQ(Lamp("FloorLamp")->currentState, IOLightTap::kOn);
  EXPECT_EQ(Lamp("CeilingLampLight")->currentState, IOLightTap::kOn);
  EXPECT_NEAR(dn->illuminateValue, 0.36f, 1e-4);
  // 1 - e^(-0.432): about a third of the way to the day.
  ExpectColor(Light(), NightWith(2));
  EXPECT_NEAR((Light().r - dn->NightTimeLightColor.r) / (1 - dn->NightTimeLightColor.r), 0.351, 1e-3);

  SwitchDayNight();
  EXPECT_EQ(dn->state, IODayNight::kDay);
  ExpectColor(Light(), dn->dayTimeLightColor);
  SwitchDayNight();
  ExpectColor(Light(), NightWith(2));

  TapObject("FloorLamp");
  TapObject("CeilingLampLight");
  Frames(2);
  EXPECT_NEAR(dn->illuminateValue, 0, 1e-5);
  ExpectColor(Light(), dn->NightTimeLightColor);
}

// Night dims the room, not its controls: what rides on the camera (the
// palettes and their buttons, the day-night button) keeps its colours.
TEST_F(DayNightRoomTest, NightLeavesTheControlsOnTheCameraUndimmed) {
  OpenHome();
  SwitchDayNight();
  ASSERT_EQ(DayNight()->state, IODayNight::kNight);
  int controls = 0;
  for (engine::Renderer* r : Room()->Camera()->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
    if (dynamic_cast<engine::ParticleSystem*>(r) || r->drawIndex() < 0) continue;  // what is on screen
    ++controls;
    EXPECT_FALSE(r->IsLit()) << r->gameObject()->GetName() << " dims at night";
  }
  EXPECT_GT(controls, 3);
}

TEST_F(DayNightRoomTest, ATapDuringATransitionIsRefusedAndOneAfterItWorks) {
  OpenHome();
  IODayNight* dn = DayNight();
  TapObject("DayNight");
  Seconds(0.5);
  ASSERT_TRUE(dn->IsTransitionRunning());
  EXPECT_FALSE(dn->OnTap({0, 0}, 0));
  TapObject("DayNight");
  Seconds(0.6);
  EXPECT_FALSE(dn->IsTransitionRunning());
  EXPECT_EQ(dn->state, IODayNight::kNight);
  ExpectColor(Light(), dn->NightTimeLightColor);
  SwitchDayNight();
  EXPECT_EQ(dn->state, IODayNight::kDay);
}

TEST_F(DayNightRoomTest, ALampOnOffOnLeavesTheLightWhereOneSwitchOnPutsIt) {
  OpenHome();
  SwitchDayNight();
  IODayNight* dn = DayNight();
  IOLightTap* lamp = Lamp("FloorLamp");
  ASSERT_NE(lamp, nullptr);
  for (int i = 0; i < 3; ++i) {
    TapObject("FloorLamp");
    Frames(2);
  }
  EXPECT_EQ(lamp->currentState, IOLightTap::kOn);
  EXPECT_NEAR(dn->illuminateValue, 0.18f, 1e-5);
  ExpectColor(Light(), NightWith(1));
  // Switched on again while on: its light is already in the room.
  lamp->SetLightOn();
  lamp->SetLightOn();
  EXPECT_NEAR(dn->illuminateValue, 0.18f, 1e-5);
  ExpectColor(Light(), NightWith(1));
  TapObject("FloorLamp");
  Frames(2);
  EXPECT_NEAR(dn->illuminateValue, 0, 1e-5);
  ExpectColor(Light(), dn->NightTimeLightColor);
  // Thrown away while on: its light goes with it, once.
  TapObject("FloorLamp");
  Frames(2);
  Room()->Trash->Dump(lamp);
  lamp->ToggleOnHandleByTrash();
  EXPECT_NEAR(dn->illuminateValue, 0, 1e-5);
  ExpectColor(Light(), dn->NightTimeLightColor);
}

TEST_F(DayNightRoomTest, TheNightAndItsLampsComeBackAfterLeavingAndAfterARestart) {
  OpenHome();
  SwitchDayNight();
  TapObject("FloorLamp");
  TapObject("CeilingLampLight");
  Frames(2);
  const engine::Color lit = NightWith(2);
  LeaveToTown();
  const nlohmann::json saved = SavedRoom("ModernHome01");
  ASSERT_TRUE(saved.contains("DayNightData")) << saved.dump();
  EXPECT_EQ(saved["DayNightData"]["state"], 0);
  EXPECT_NEAR(saved["DayNightData"]["illumination"].get<float>(), 0.36f, 1e-4);

  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "after a restart" : "after leaving");
    if (restart) Restart();
    Open("ModernHome01");
    Seconds(0.5);
    IODayNight* dn = DayNight();
    EXPECT_EQ(dn->state, IODayNight::kNight);
    EXPECT_NEAR(dn->illuminateValue, 0.36f, 1e-4);
    // The restored night uses the same lamp curve as the live one.
    ExpectColor(dn->currentColor, lit);
    ExpectColor(Light(), lit);
    ExpectColor(Room()->Camera()->backgroundColor(), dn->BgNightColor);
    EXPECT_EQ(Lamp("FloorLamp")->currentState, IOLightTap::kOn);
    EXPECT_EQ(Lamp("CeilingLampLight")->currentState, IOLightTap::kOn);
    // Switching the restored lamps off takes their light back exactly.
    if (restart) {
      TapObject("FloorLamp");
      TapObject("CeilingLampLight");
      Frames(2);
      EXPECT_NEAR(dn->illuminateValue, 0, 1e-5);
      ExpectColor(Light(), dn->NightTimeLightColor);
    }
    LeaveToTown();
  }
}

struct ClockCase {
  int hour, minute;
  const char* shown;  // the first reading, colon on
};

class ClockTest : public DayNightRoomTest, public ::testing::WithParamInterface<ClockCase> {
 protected:
  void TearDown() override {
    Game::DeviceTime::SetFixed(std::nullopt);
    DayNightRoomTest::TearDown();
  }
};

TEST_P(ClockTest, TheWallClockShowsTheTimeItIsGiven) {
  const ClockCase c = GetParam();
  Game::DeviceTime::SetFixed(Game::DeviceTime::HourMinute{c.hour, c.minute});
  BootToTownMap();
  Open("ModernHome01");
  engine::Transform* clock = Part("WallClock");
  ASSERT_NE(clock, nullptr);
  auto* label = clock->gameObject()->GetComponent<Game::TimeClock>();
  auto* hands = clock->gameObject()->GetComponent<Game::ClockHands>();
  ASSERT_NE(label, nullptr);
  ASSERT_NE(hands, nullptr);
  // The first reading shows the colon; then a reading every 0.75 s, the colon blinking.
  ASSERT_TRUE(RunUntil([&] { return !label->Shown().empty(); }, 3));
  EXPECT_EQ(label->Shown(), c.shown);
  Seconds(0.1 + Game::TimeClock::kInterval);
  std::string blank = c.shown;
  blank.replace(2, 3, "   ");
  EXPECT_EQ(label->Shown(), blank);
  Seconds(Game::TimeClock::kInterval);
  EXPECT_EQ(label->Shown(), c.shown);
  const float hourAngle = 30.0f * static_cast<float>(c.hour % 12) + 0.5f * static_cast<float>(c.minute);
  const float minuteAngle = 6.0f * static_cast<float>(c.minute);
  auto clockwise = [](engine::Transform* t) { return std::fmod(360.0f - t->localEulerAngles().z + 360.0f, 360.0f); };
  EXPECT_NEAR(clockwise(hands->hourHand.get()), std::fmod(hourAngle, 360.0f), 0.05);
  EXPECT_NEAR(clockwise(hands->minuteHand.get()), std::fmod(minuteAngle, 360.0f), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Times, ClockTest,
                         ::testing::Values(ClockCase{9, 5, "09 : 05"}, ClockCase{12, 30, "00 : 30"},
                                           ClockCase{0, 0, "00 : 00"}, ClockCase{23, 59, "11 : 59"}));

// --- grouped furniture ------------------------------------------------------------

class GroupRoomTest : public ShippedRoomTest {
 protected:
  void OpenClinic() {
    BootToTownMap();
    Open("Clinic");
    Seconds(0.5);
  }
  Game::IOWrapper* Bed() const { return dynamic_cast<Game::IOWrapper*>(Named("BedWithLamp")); }
  IOLightTap* BedLamp() const {
    for (auto& ref : Bed()->entities)
      if (auto* lamp = dynamic_cast<IOLightTap*>(ref.get())) return lamp;
    return nullptr;
  }
  bool Registered(Core::IEntity* e) const { return Room()->GetIEntityByInstanceId(e->GetInstanceID()) == e; }
  void ToggleMode() {
    TapObject(Game::SceneCreatorPalette::kToggleButtonName);
    Seconds(0.8);
  }
  // Presses the group's frame away from its parts and glides it by `d` world units.
  void DragFrame(engine::Vector2 d) {
    Core::IObject* bed = Bed();
    const float ppu = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
    float x = 0, y = 0;
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("BedWithLamp", x, y));
    // Lower right of the frame: neither the lamp nor the mattress top.
    x += bed->Width() * 0.3f * ppu;
    y -= bed->Height() * 0.3f * ppu;
    nlohmann::json steps = nlohmann::json::array({{{"down", {x, y}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i) steps.push_back({{"move", {x + d.x * ppu * i / 10, y + d.y * ppu * i / 10}}, {"id", 0}});
    steps.push_back({{"frames", 60}});
    steps.push_back({{"up", {x + d.x * ppu, y + d.y * ppu}}, {"id", 0}});
    steps.push_back({{"frames", 90}});
    Run(steps);
  }
};

TEST_F(GroupRoomTest, AGroupDragsAsOneInBuildModeAndActsPieceByPieceInPlay) {
  OpenClinic();
  Game::IOWrapper* bed = Bed();
  ASSERT_NE(bed, nullptr);
  IOLightTap* lamp = BedLamp();
  ASSERT_NE(lamp, nullptr);
  ASSERT_EQ(bed->entities.size(), 2u);

  // Play: the frame stays put, the lamp switches by itself.
  const engine::Vector3 bedAt = bed->Position();
  DragFrame({-1.5f, 0});
  ExpectNear(bed->Position(), bedAt);
  TapObject(lamp->GetName());
  Frames(2);
  EXPECT_EQ(lamp->currentState, IOLightTap::kOn);
  EXPECT_TRUE(Registered(lamp));

  // Build: the whole bed moves, its lamp riding along in its place.
  ToggleMode();
  ASSERT_TRUE(Room()->IsCreateMode());
  // The build palette's strip covers the bed: its arrow slides it away.
  TapObject(Game::SceneCreatorPalette::kArrowButtonName);
  Seconds(0.8);
  const engine::Vector3 lampOffset = lamp->Position() - bed->Position();
  DragFrame({-1.5f, 0});
  EXPECT_LT(bed->Position().x, bedAt.x - 1.0f);
  ExpectNear(lamp->Position() - bed->Position(), lampOffset);
  // After the drop the lamp rides with the group; the mattress top stays a drop target.
  EXPECT_FALSE(Registered(lamp));
  EXPECT_TRUE(Registered(bed->entities[0].get()));

  ToggleMode();
  ASSERT_TRUE(Room()->IsPlayMode());
  EXPECT_TRUE(Registered(lamp));
  const float movedX = bed->Position().x;
  LeaveToTown();
  Open("Clinic");
  Seconds(0.5);
  ASSERT_NE(Bed(), nullptr);
  EXPECT_NEAR(Bed()->Position().x, movedX, 1e-3);
  EXPECT_EQ(BedLamp()->currentState, IOLightTap::kOn);
}

}  // namespace

// --- the fish bowl ----------------------------------------------------------------

namespace {

class FishBowlTest : public DayNightRoomTest {};

TEST_F(FishBowlTest, TapsStepTheFishAndFoodDroppedInIsEatenAtTheMouth) {
  OpenHome();
  auto* fish = dynamic_cast<Game::AnimalObject*>(Named("FishBowl"));
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->id, Core::ID::ANIMALOBJECT);
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    TapObject("FishBowl");
    Frames(2);
    seen.push_back(fish->currentState);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));

  Core::IObject* apple = Named("Apple");
  ASSERT_NE(apple, nullptr);
  DragOnto("Apple", "FishBowl");
  // Eaten: it shrinks away at the mouth, in front of the bowl.
  const engine::Vector3 mouth = fish->mouthCollider->transform()->position();
  EXPECT_NEAR(apple->Position().x, mouth.x, 1e-3);
  EXPECT_NEAR(apple->Position().y, mouth.y, 1e-3);
  EXPECT_NEAR(apple->Position().z, mouth.z - 0.5f, 1e-3);
  EXPECT_LT(apple->LocalScale().x, 0.05f);
}

}  // namespace

// --- the ceiling lamp -------------------------------------------------------------

namespace {

TEST_F(GroupRoomTest, ACeilingLampStaysInViewWhileDraggedAndSpringsBackUpWhenDropped) {
  OpenClinic();
  auto* lamp = dynamic_cast<Game::IOCeilingMountWrapper*>(Named("CeilingLamp"));
  ASSERT_NE(lamp, nullptr);
  ToggleMode();
  ASSERT_TRUE(Room()->IsCreateMode());
  engine::Camera* cam = Room()->Camera();
  const float viewBottom = cam->transform()->position().y - cam->orthographicSize();
  const float viewTop = cam->transform()->position().y + cam->orthographicSize();
  const float ppu = engine::Screen::height() / (2 * cam->orthographicSize());
  float x = 0, y = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("CeilingLamp", x, y));
  // Far below the view's lower edge, and a little aside.
  const float toX = x + 1.0f * ppu, toY = y - 12.0f * ppu;
  nlohmann::json steps = nlohmann::json::array({{{"down", {x, y}}, {"id", 0}}});
  for (int i = 1; i <= 10; ++i) steps.push_back({{"move", {x + (toX - x) * i / 10, y + (toY - y) * i / 10}}, {"id", 0}});
  steps.push_back({{"frames", 60}});
  Run(steps);
  EXPECT_NEAR(lamp->Bottom(), viewBottom, 0.05);
  EXPECT_NEAR(lamp->Position().z, Game::IOCeilingMountWrapper::kHangZ, 1e-3);
  Run(nlohmann::json::array({{{"up", {toX, toY}}, {"id", 0}}, {{"frames", 90}}}));
  // Let go below the top: it goes back up to hang from the top edge.
  EXPECT_NEAR(lamp->Top(), viewTop, 0.05);
  EXPECT_NEAR(lamp->Position().y, lamp->yMax, 1e-3);
}

}  // namespace
