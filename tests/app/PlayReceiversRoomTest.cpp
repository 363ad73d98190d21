// The trampoline and the basketball hoop of ModernHome01, played by screen
// pointers: toys bounce on the trampoline, a ball scores in the hoop.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ShippedRoomFixture.h"
#include "objects/IOBasketBallGame.h"
#include "objects/IETrampoline.h"
#include "props/mechanics/IOBall.h"

namespace {

class PlayReceiversRoomTest : public ShippedRoomTest {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    BootToTownMap();
    Open("ModernHome01");
  }
  Game::IETrampoline* Trampoline() const { return dynamic_cast<Game::IETrampoline*>(Named("Trampoline")); }
};

TEST_F(PlayReceiversRoomTest, TheTrampolineBouncesThreeToysAtItsHeightOncePerBounceAndRefusesAFourth) {
  Game::IETrampoline* trampoline = Trampoline();
  ASSERT_NE(trampoline, nullptr);
  const char* toys[] = {"Teddy", "Apple", "Basketball"};
  for (const char* toy : toys) {
    // By its path: the characters waiting in the palette strip have a state
    // object of that name too.
    DragOnto(toy, "ModernHome01/Trampoline");
    ASSERT_EQ(Named(toy)->Parent(), trampoline) << toy << " not taken";
  }
  DragOnto("ToyBag", "ModernHome01/Trampoline");
  EXPECT_NE(Named("ToyBag")->Parent(), trampoline) << "a fourth is refused";
  ASSERT_EQ(trampoline->child.size(), 3u);

  // Four seconds: two bounces each, from the landing height up by the
  // jump height and back, with one reaction per landing.
  const int landingsBefore = trampoline->landings;
  std::vector<float> low(3, 1e9f), high(3, -1e9f);
  std::vector<int> topFrame(3, 0);
  for (int frame = 0; frame < 240; ++frame) {
    Frames(1);
    for (size_t i = 0; i < 3; ++i) {
      const float y = Named(toys[i])->LocalPosition().y;
      low[i] = std::min(low[i], y);
      if (y > high[i]) {
        high[i] = y;
        topFrame[i] = frame;
      }
    }
  }
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(high[i] - low[i], trampoline->jumpHeight, 0.02f) << toys[i];
  EXPECT_EQ(trampoline->landings - landingsBefore, 6);

  // Taking one off stops only its bounce.
  DragOnto("Apple", "Floor");
  EXPECT_NE(Named("Apple")->Parent(), trampoline);
  EXPECT_EQ(trampoline->child.size(), 2u);
  const float appleY = Named("Apple")->Position().y;
  const float teddyY = Named("Teddy")->LocalPosition().y;
  Frames(30);
  EXPECT_FLOAT_EQ(Named("Apple")->Position().y, appleY);
  EXPECT_NE(Named("Teddy")->LocalPosition().y, teddyY);

  // The bouncers left on it come back on it.
  LeaveToTown();
  Open("ModernHome01");
  ASSERT_NE(Trampoline(), nullptr);
  EXPECT_EQ(Trampoline()->child.size(), 2u);
  EXPECT_EQ(Named("Teddy")->Parent(), Trampoline());
}

TEST_F(PlayReceiversRoomTest, TheHoopScoresABallIn52StepsAndThrowsItBackIntoTheRoom) {
  auto* hoop = dynamic_cast<Game::IOBasketBallGame*>(Named("BasketballHoop"));
  auto* ball = dynamic_cast<Game::IOBall*>(Named("Basketball"));
  ASSERT_NE(hoop, nullptr);
  ASSERT_NE(ball, nullptr);
  DragOnto("Teddy", "BasketballHoop");
  EXPECT_NE(Named("Teddy")->Parent(), hoop) << "only a ball goes in";

  DragOnto("Basketball", "BasketballHoop", 0);
  ASSERT_EQ(ball->Parent(), hoop);
  int frames = 0;
  while (hoop->scored == 0 && frames < 200) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(hoop->scored, 1);
  EXPECT_EQ(frames, 51) << "52 positions, the first on the drop frame";
  EXPECT_TRUE(ball->simulate) << "bouncing back out";
  EXPECT_EQ(ball->Parent(), nullptr);

  LeaveToTown();
  const nlohmann::json room = SavedRoom("ModernHome01");
  bool saved = false;
  for (auto& r : room["items"]) saved = saved || r.value("name", "") == "Basketball";
  EXPECT_TRUE(saved) << "the ball is still in the room";
}

}  // namespace
