// The window's frame loop sleeps out each frame at the display's refresh;
// headless frames stay fixed 1/60 s steps run back to back.
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/app/Engine.h"
#include "engine/app/FramePacer.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

TEST(FramePacer, SleepsOutTheRestOfEachFrameAndRestartsTheBeatWhenLate) {
  FramePacer pacer(50);  // 20 ms frames
  const auto t0 = FramePacer::Clock::time_point{} + 1h;
  struct Step {
    std::chrono::milliseconds frameEnd;  // since t0
    std::chrono::milliseconds wait;
  };
  const Step steps[] = {
      {0ms, 20ms},   // the first frame starts the beat
      {25ms, 15ms},  // a 5 ms frame after the 20 ms beat
      {59ms, 1ms},
      {100ms, 0ms},  // 40 ms late: no sleep, and no rush of frames after it
      {103ms, 17ms},
  };
  for (const Step& s : steps) EXPECT_EQ(pacer.Wait(t0 + s.frameEnd), s.wait) << "frame ending at " << s.frameEnd.count();
  EXPECT_EQ(FramePacer(0).period(), FramePacer(60).period()) << "an unknown refresh paces at 60 Hz";
}

class HeadlessFrameTest : public EngineTest {};

TEST_F(HeadlessFrameTest, EachFrameIsAFixedSixtiethOfASecond) {
  ASSERT_TRUE(Engine::IsHeadless());
  const int frames = Time::frameCount();
  const float t = Time::time();
  for (int i = 0; i < 30; ++i) {
    Engine::Frame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
  }
  EXPECT_EQ(Time::frameCount(), frames + 30);
  EXPECT_NEAR(Time::time() - t, 0.5f, 1e-4f);
}

}  // namespace
