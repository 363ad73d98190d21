// The art room's tap toys, played by screen pointers: the colour mixer steps
// through its colours and keeps the last one with the room, the sticker
// dispenser hands out a new sticker on every press (in turn) that follows the
// finger and stays in the room, the jack-in-the-box pops out and back once
// per tap and ignores taps while it bounces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedRoomFixture.h"
#include "app/navigation/PlayBoingOnTap.h"
#include "core/IEntity.h"
#include "objects/IOInstantiate.h"
#include "objects/IOMixerColored.h"

namespace {

class ArtRoomToysTest : public ShippedRoomTest {
 protected:
  void OpenArtRoom() {
    BootToTownMap();
    NoCharactersStanding();
    Open("ModernHome02");
    Seconds(1);
  }
  int CountNamed(const std::string& name) const {
    int n = 0;
    for (auto& [key, o] : Room()->iObjects)
      if (o && Core::IEntity::ChangeObjectName(o->GetName()) == name && o->gameObject()->activeInHierarchy()) ++n;
    return n;
  }
  Game::IOMixerColored* Mixer() const {
    Core::IObject* o = Named("ColourMixer");
    return o ? o->GetComponent<Game::IOMixerColored>() : nullptr;
  }
  engine::Transform* Jack() const { return Part("ToyBoxJack"); }
};

TEST_F(ArtRoomToysTest, TheColourMixerStepsThroughItsColoursAndTheRoomKeepsTheLastOne) {
  OpenArtRoom();
  ASSERT_NE(Mixer(), nullptr);
  const int first = Mixer()->CurrentState();
  // Red, yellow, blue, then round to red again: one look shown at a time.
  for (int tap = 1; tap <= 4; ++tap) {
    TapObject("ColourMixer");
    Seconds(0.3);
    const int expected = (first + tap) % 3;
    EXPECT_EQ(Mixer()->CurrentState(), expected) << "tap " << tap;
    const char* looks[] = {"MixerRed", "MixerYellow", "MixerBlue"};
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Part(looks[s]) != nullptr, s == expected) << "tap " << tap << " look " << s;
  }
  TapObject("ColourMixer");
  Seconds(0.3);
  const int kept = Mixer()->CurrentState();

  LeaveToTown();
  Restart();
  NoCharactersStanding();
  Open("ModernHome02");
  Seconds(1);
  ASSERT_NE(Mixer(), nullptr);
  EXPECT_EQ(Mixer()->CurrentState(), kept);
}

TEST_F(ArtRoomToysTest, TheStickerDispenserHandsOutStickersInTurnThatStayInTheRoom) {
  OpenArtRoom();
  const std::vector<std::string> kinds = {"StickerStarPink", "StickerStarBlue", "HeartSticker", "StickerStarPink"};
  std::vector<int> before;
  for (const auto& k : {"StickerStarPink", "StickerStarBlue", "HeartSticker"}) before.push_back(CountNamed(k));
  float x = 0, y = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("StickerDispenser", x, y));
  // Each press pulls a new sticker off to the left, where it is let go.
  std::vector<int> handed(3, 0);
  for (size_t i = 0; i < kinds.size(); ++i) {
    const float toX = x - 120.0f - 60.0f * static_cast<float>(i);
    nlohmann::json steps = nlohmann::json::array({{{"down", {x, y}}, {"id", 0}}});
    for (int m = 1; m <= 10; ++m) steps.push_back({{"move", {x + (toX - x) * m / 10, y}}, {"id", 0}});
    steps.push_back({{"frames", 10}});
    Run(steps);
    // The new sticker is under the finger, not left at the dispenser.
    Core::IObject* held = nullptr;
    for (auto& [key, o] : Room()->iObjects)
      if (o && Core::IEntity::ChangeObjectName(o->GetName()) == kinds[i] &&
          Room()->Camera()->WorldToScreenPoint(o->Position()).x < x - 60.0f)
        held = o;
    EXPECT_NE(held, nullptr) << "press " << i << " hands out " << kinds[i];
    Run(nlohmann::json::array({{{"up", {toX, y}}, {"id", 0}}}));
    ASSERT_TRUE(RunUntil([&] { return !held || !held->IsSelected(); }, 5));
    Seconds(1);
    ++handed[kinds[i] == "StickerStarPink" ? 0 : kinds[i] == "StickerStarBlue" ? 1 : 2];
  }
  const char* names[] = {"StickerStarPink", "StickerStarBlue", "HeartSticker"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(CountNamed(names[k]), before[k] + handed[k]) << names[k];

  LeaveToTown();
  Open("ModernHome02");
  Seconds(1);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(CountNamed(names[k]), before[k] + handed[k]) << names[k] << " after reopening";
}

TEST_F(ArtRoomToysTest, TheJackPopsOutOncePerTapAndIgnoresTapsWhileItBounces) {
  OpenArtRoom();
  ASSERT_NE(Jack(), nullptr);
  EXPECT_NEAR(Jack()->localScale().x, 0.0f, 1e-3) << "hidden at rest";

  TapObject("ToyBox");
  ASSERT_TRUE(RunUntil([&] { return Jack()->localScale().x > 0.99f; }, 3)) << "pops out";
  // Tapped again while it is out and holding still, it does not start over:
  // it goes back in when the first bounce ends (about 1 s later), not after
  // a whole new bounce (1.85 s).
  Seconds(0.6);
  EXPECT_NEAR(Jack()->localScale().x, 1.0f, 1e-3) << "holds still while out";
  TapObject("ToyBox");
  ASSERT_TRUE(RunUntil([&] { return Jack()->localScale().x < 1e-3f; }, 1.4)) << "goes back in on time";
  Seconds(0.5);
  EXPECT_NEAR(Jack()->localScale().x, 0.0f, 1e-3) << "stays in";

  TapObject("ToyBox");
  EXPECT_TRUE(RunUntil([&] { return Jack()->localScale().x > 0.99f; }, 3)) << "pops out again after it is back";
}

}  // namespace
