// The workshop's left half played by pointers: two lockers open only with a
// key, each keeps its own remembered key and its door state across a
// restart; the wall clock shows the time it is given.
#include <gtest/gtest.h>

#include <cmath>

#include "PaletteDrag.h"
#include "PropRoomFixture.h"
#include "characters/CharacterHand.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "objects/DeviceTime.h"
#include "props/mechanics/IOAnalogClock.h"
#include "props/mechanics/IOLocker.h"
#include "props/mechanics/IOSculpture.h"
#include "props/mechanics/IOWaterGun.h"
#include "props/mechanics/LockerKey.h"
#include "ShippedGuids.h"

namespace {

// Plays the props of SecondFloor by pointer and reads their state back from the objects, and once
// from the drawn screen. Locker and Key find a prop by its number, and TapLocker and DropOn then
// act on it and wait for it to settle. Tests that leave the room or restart fetch their pointers
// again afterwards. A test that fixes the clock's time relies on TearDown to release it.
class WorkshopTest : public PropRoomTest {
 protected:
  void SetUp() override {
    PropRoomTest::SetUp();
    Open("SecondFloor");
  }
  void TearDown() override {
    // The fixed time is static and would outlast the test; clearing it here also covers a test
    // that stopped at a failed assertion.
    Game::DeviceTime::SetFixed(std::nullopt);
    PropRoomTest::TearDown();
  }
  // Null when no active locker has the number. TapLocker does not check for that, so tests assert
  // their lockers before tapping.
  Game::IOLocker* Locker(int no) const {
    for (auto* l : All<Game::IOLocker>())
      if (l->lockerNo == no) return l;
    return nullptr;
  }
  // Passes over used-up keys, so a key that has done its work is not found a second time.
  Game::LockerKey* Key(int no) const {
    for (auto* k : All<Game::LockerKey>())
      if (k->lockerKeyNo == no && !k->usedUp) return k;
    return nullptr;
  }
  void TapLocker(int no) {
    Tap(Locker(no)->Position());
    Seconds(0.5);
  }
  // Degrees in (-180, 180].
  static float Signed(float deg) {
    // fmod keeps the sign of its input and leaves a value between -360 and 360, so one turn either
    // way is enough: 270 becomes -90, -270 becomes 90, and -180 becomes 180.
    float d = std::fmod(deg, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
  }
};

TEST_F(WorkshopTest, TwoLockersOpenWithTheirKeysApartAndKeepTheirStatesAfterARestart) {
  // State 0 is shut and 1 is open. Both lockers are followed throughout, so that a key or a tap
  // meant for one that moved the other would show.
  Game::IOLocker* blue = Locker(1);
  Game::IOLocker* red = Locker(2);
  ASSERT_TRUE(blue && red);
  EXPECT_NE(blue->PrefsKey(), red->PrefsKey()) << "each locker remembers its own key";
  TapLocker(1);
  EXPECT_EQ(blue->currentState, 0) << "shut without its key";

  DropOn(Key(1), blue);
  EXPECT_EQ(blue->currentState, 1);
  EXPECT_EQ(red->currentState, 0);
  TapLocker(2);
  EXPECT_EQ(red->currentState, 0) << "the other locker stays shut";
  TapLocker(1);
  EXPECT_EQ(blue->currentState, 0);
  TapLocker(1);
  EXPECT_EQ(blue->currentState, 1) << "a used-up key leaves the locker opening by taps";

  DropOn(Key(2), red);
  EXPECT_EQ(red->currentState, 1);
  // Leaves blue shut and red open. Two different states make a mix-up of the saved values visible
  // after the restart.
  TapLocker(1);
  EXPECT_EQ(blue->currentState, 0);
  EXPECT_EQ(red->currentState, 1);

  LeaveToTown();
  Restart();
  Open("SecondFloor");
  Seconds(1);
  blue = Locker(1);
  red = Locker(2);
  ASSERT_TRUE(blue && red);
  EXPECT_EQ(blue->currentState, 0);
  EXPECT_EQ(red->currentState, 1);
  // No key is used after the restart: blue opening by a tap alone shows that its unlocking was
  // remembered along with its door state.
  TapLocker(1);
  TapLocker(2);
  EXPECT_EQ(blue->currentState, 1);
  EXPECT_EQ(red->currentState, 0);
}

// An opened locker shows a lit inside with things in it, not a dark hole:
// the drawn screen over the inside of each door is bright on average.
TEST_F(WorkshopTest, AnOpenedLockerShowsALitInside) {
  for (int no : {1, 2}) {
    Game::IOLocker* locker = Locker(no);
    ASSERT_NE(locker, nullptr);
    DropOn(Key(no), locker);
    ASSERT_TRUE(RunUntil([&] { return locker->currentState == 1; }, 5)) << "locker " << no;
    // Gives the opened door frames to be drawn in before the screen is captured.
    Frames(2);
    auto shot = engine::Display::CaptureScreen();
    ASSERT_TRUE(shot);
    float sum = 0;
    int n = 0;
    const engine::Vector3 at = locker->Position();
    // Samples a grid of up to five columns and nine rows around the locker's position. The samples
    // are counted in n because the float steps may or may not reach the last column at 0.2.
    for (float dx = -0.5f; dx <= 0.2f; dx += 0.175f)
      for (float dy = -1.0f; dy <= 1.0f; dy += 0.25f) {
        const engine::Vector2 s = ScreenOf(at + engine::Vector3{dx, dy, 0});
        const engine::Color32 c = shot->GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
        // Brightness is the plain mean of the three colour channels.
        sum += (c.r + c.g + c.b) / 3.0f;
        ++n;
      }
    EXPECT_GT(sum / n, 140.0f) << "locker " << no << " opens onto a dark inside";
  }
}

TEST_F(WorkshopTest, AKeyHeldOverAnOpenedLockerOfItsNumberSwingsTheDoorOpenAndShowsIt) {
  Game::IOLocker* red = Locker(2);
  ASSERT_NE(red, nullptr);
  // Sets the unlocked flag by hand while the door still shows shut, which the next line confirms.
  // The key then has to bring the door into line with the flag.
  red->lockerOpened = true;
  ASSERT_FALSE(red->states[1]->activeSelf());
  // The finger is not lifted, so the door must swing while the key is merely held over it.
  Carry(Key(2), red->Position(), 20, false);
  EXPECT_EQ(red->currentState, 1);
  EXPECT_TRUE(red->states[1]->activeSelf()) << "the door shows open";
  LetGo();
}

TEST_F(WorkshopTest, AWaterGunSquirtsWhileAHandHoldsItMirroredInTheLeftHand) {
  auto* boy = testing_support::DragOutOfPalette(Room(), Palette(), kBoy, {2, -8, 7});
  ASSERT_NE(boy, nullptr);
  Seconds(1);
  auto* gun = First<Game::IOWaterGun>();
  ASSERT_NE(gun, nullptr);
  EXPECT_FALSE(gun->IsSquirting());
  // The same gun goes through both hands in turn, so each pass has to end with it out of the hand.
  for (Game::CharacterHand* hand : boy->GetComponentsInChildren<Game::CharacterHand>()) {
    SCOPED_TRACE(hand->IsLeftHand() ? "left hand" : "right hand");
    DropOn(gun, hand);
    ASSERT_EQ(gun->Parent(), hand);
    EXPECT_TRUE(gun->IsSquirting());
    // The left hand mirrors the gun by a negative x scale; the right hand leaves it at 1.
    EXPECT_NEAR(gun->LocalScale().x, hand->IsLeftHand() ? -1.0f : 1.0f, 1e-3);
    // Puts the gun down away from the hand, which must stop the jet and frees the gun for the next
    // hand.
    Carry(gun, {-2, -8.6f, 0});
    Seconds(1);
    EXPECT_FALSE(gun->IsSquirting());
  }
}

TEST_F(WorkshopTest, AtHalfPastThreeTheHourHandIsAtMinus105AndTheMinuteHandAtMinus180) {
  auto* clock = First<Game::IOAnalogClock>();
  ASSERT_NE(clock, nullptr);
  Game::DeviceTime::SetFixed(Game::DeviceTime::HourMinute{3, 30, 0});
  Frames(2);
  // 3.5 hours at 30 degrees each make 105, negative because the hands turn clockwise.
  EXPECT_NEAR(Signed(clock->hoursTransform->eulerAngles().z), -105.0f, 0.01f);
  // 30 minutes at 6 degrees each make 180. Half a turn may read as 180 or -180, hence the absolute
  // value.
  EXPECT_NEAR(std::abs(Signed(clock->minutesTransform->eulerAngles().z)), 180.0f, 0.01f);
}

TEST_F(WorkshopTest, TheSculptureGoesBackAStageEverySecondTapAndKeepsItWithTheRoom) {
  auto* sculpture = First<Game::IOSculpture>();
  ASSERT_NE(sculpture, nullptr);
  ASSERT_EQ(sculpture->currentIndex, 2);
  // The second tap moves the stage from 2 to 1; the third is only the first half of the next pair.
  for (int i = 0; i < 3; ++i) Tap(sculpture->Position());
  EXPECT_EQ(sculpture->currentIndex, 1);
  // The second call runs only if the first returns true. The stage ends at 2 although taps count
  // downwards, so it has wrapped round past 0.
  EXPECT_FALSE(sculpture->ChangeSprite() && sculpture->ChangeSprite());
  EXPECT_EQ(sculpture->currentIndex, 2);
  // Four taps are two steps: 2 to 1, then 1 to 0.
  for (int i = 0; i < 4; ++i) Tap(sculpture->Position());
  EXPECT_EQ(sculpture->currentIndex, 0);
  LeaveToTown();
  Open("SecondFloor");
  Seconds(1);
  sculpture = First<Game::IOSculpture>();
  ASSERT_NE(sculpture, nullptr);
  EXPECT_EQ(sculpture->currentIndex, 0);
  // A saved stage beyond the list loads as the last.
  sculpture->FromJSON({{"state", 9}});
  EXPECT_EQ(sculpture->currentIndex, 2);
}



// Held, the gun sends a jet of water out of its muzzle, ahead of it in the
// way the hand points it.
TEST_F(WorkshopTest, AHeldWaterGunShootsItsWaterAheadOfItsMuzzle) {
  auto* boy = testing_support::DragOutOfPalette(Room(), Palette(), kBoy, {2, -8, 7});
  ASSERT_NE(boy, nullptr);
  Seconds(1);
  auto* gun = First<Game::IOWaterGun>();
  ASSERT_NE(gun, nullptr);
  for (Game::CharacterHand* hand : boy->GetComponentsInChildren<Game::CharacterHand>()) {
    SCOPED_TRACE(hand->IsLeftHand() ? "left hand" : "right hand");
    DropOn(gun, hand);
    ASSERT_EQ(gun->Parent(), hand);
    // Lets enough water leave the gun for its bounds to show a direction.
    Seconds(0.5);
    const engine::ParticleSystem* water = gun->watereffect.get();
    ASSERT_NE(water, nullptr);
    ASSERT_GT(water->particleCount(), 0);
    // Where the gun's nose points as drawn, the hand's turn and mirroring included.
    engine::Vector3 ahead = gun->transform()->TransformPoint(engine::Vector3::right()) - gun->transform()->position();
    // Flattened before normalising, so that depth takes no share of the unit length.
    ahead.z = 0;
    ahead = ahead.normalized();
    const engine::Vector3 off = water->bounds().center - gun->transform()->position();
    // The dot product gives the distance along the nose and the cross product below gives the
    // distance to its side. With ahead (-1, 0) and off (-2, 0.5), along is 2 and across is 0.5,
    // which is under half of along and passes.
    const float along = off.x * ahead.x + off.y * ahead.y;
    const float across = std::abs(off.x * ahead.y - off.y * ahead.x);
    EXPECT_GT(along, 0.8f) << "the jet leaves the muzzle forward";
    EXPECT_LT(across, along / 2) << "a jet, not a puff";
    Carry(gun, {-2, -8.6f, 0});
    Seconds(1);
  }
}

}  // namespace
