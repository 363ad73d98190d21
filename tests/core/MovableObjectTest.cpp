// Picking objects up, the lift, the finger follow with its lag, code-driven
// drops and moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RoomFixture.h"
#include "core/IInputSystem.h"
#include "core/LerpFunction.h"
#include "core/samples/SampleObject.h"
#include "core/samples/SampleReceiver.h"

using Core::IObject;
using Core::SampleObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class MovableObject : public RoomTest {};

TEST_F(MovableObject, HeldObjectSitsAtTheHeldDepthAndLiftsAfterItsDelay) {
  auto* apple = Get<SampleObject>("Apple");
  Down(0, Center(apple));
  ASSERT_TRUE(apple->IsSelected());
  EXPECT_FLOAT_EQ(apple->Position().z, Core::InteractiveSystem::DRAG_Z_ORDER);
  EXPECT_EQ(apple->transform()->parent(), room->transform());

  // Frame by frame after the press: nothing for 0.2 s, then a circular
  // ease-out of the grab offset by 1.1 over progress 0, 0.1 ... 1.
  const float o = apple->offset.y;
  std::vector<float> lift;
  for (int f = 1; f <= 30; ++f) {
    Frames(1);
    lift.push_back(apple->offset.y - o);
  }
  const auto firstRise = std::find_if(lift.begin(), lift.end(), [](float d) { return d > 0; }) - lift.begin() + 1;
  EXPECT_EQ(firstRise, 13);  // 0.2 s is 12 frames; progress 0 is the 12th, 0.1 the 13th
  EXPECT_NEAR(lift[12], Core::Easing::EaseOutCirc(0, 1.1f, 0.1f), 1e-5f);
  EXPECT_NEAR(lift[21], 1.1f, 1e-5f);  // progress 1.0, ten frames later
  EXPECT_NEAR(lift.back(), 1.1f, 1e-5f);
}

TEST_F(MovableObject, HeldObjectFollowsTheFingerWithItsLag) {
  auto* apple = Get<SampleObject>("Apple");
  const Vector2 c = Center(apple);
  Down(0, c);
  Frames(40);  // lifted and at rest under the finger
  const float dt = 1.0f / 60.0f;
  float x = apple->Position().x;
  float prev = x;
  Move(0, c + Vector2{2, 0});
  const float target = room->Input().GetCurrentWorldPosition(0).x + apple->offset.x;
  // The step speed is measured from where the object was before the
  // previous step, not from where it is now.
  for (int f = 0; f < 8; ++f) {
    if (f > 0) Frames(1);
    const float speed = target - prev;
    prev = x;
    x += speed * 10.0f * dt;
    EXPECT_NEAR(apple->Position().x, x, 1e-4f) << "frame " << f;
  }
  // Not there yet after one step, but it gets there.
  Frames(120);
  EXPECT_NEAR(apple->Position().x, target, 1e-3f);
}

TEST_F(MovableObject, PositionWritesAreCappedAtTheTopOfTheRoom) {
  auto* ball = Get<SampleObject>("Ball");
  ball->SetPosition({1, 2, 5});
  EXPECT_EQ(ball->Position(), (Vector3{1, 0, 5}));
}

struct DropCase {
  const char* name;
  float height;  // of the object's bottom above the floor line
  bool falls;
};

TEST_F(MovableObject, DropToFallsWithItsBounceOrMoves) {
  const DropCase cases[] = {{"2.5 above falls", 2.5f, true}, {"1.5 above slides", 1.5f, false}};
  auto* ball = Get<SampleObject>("Ball");
  const float bottom = -8.5f, z = 6.0f;
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 target = ball->PositionAfterSettingBottom(bottom);
    Place(ball, {target.x, target.y + c.height, z});
    ball->groundHits = 0;
    ball->DropTo(bottom, z);
    std::vector<float> ys;
    int lastMoveFrame = 0;
    for (int f = 1; f <= 90; ++f) {
      const float before = ball->Position().y;
      Frames(1);
      ys.push_back(ball->Position().y);
      if (ball->Position().y != before) lastMoveFrame = f;
    }
    EXPECT_NEAR(ball->Position().y, target.y, 1e-5f);
    EXPECT_FLOAT_EQ(ball->Position().z, z);
    EXPECT_NEAR(ball->ModifiedPlacedPosition.y, target.y, 1e-5f);
    const float lowest = *std::min_element(ys.begin(), ys.end());
    // The first frame at which the object rises again is the impact.
    size_t impact = 0;
    while (impact + 1 < ys.size() && ys[impact + 1] <= ys[impact] + 1e-6f) ++impact;
    const bool bounced = impact + 1 < ys.size();
    const float highestAfterImpact = *std::max_element(ys.begin() + static_cast<long>(impact), ys.end());
    if (c.falls) {
      // One bounce of one unit over about 1 / 1.275 s, the landing heard once.
      EXPECT_TRUE(bounced);
      EXPECT_NEAR(highestAfterImpact, target.y + 1.0f, 0.05f);
      EXPECT_NEAR(lastMoveFrame, 48, 2);
      EXPECT_EQ(ball->groundHits, 1);
    } else {
      // A straight slide of 5 frame times per step, no sound.
      EXPECT_FALSE(bounced);
      EXPECT_GE(lowest, target.y - 1e-4f);
      EXPECT_LE(lastMoveFrame, 21);
      EXPECT_EQ(ball->groundHits, 0);
    }
  }
}

TEST_F(MovableObject, MoveWhileASceneLoadsCompletesAtOnceAndStillFinishes) {
  auto* apple = Get<SampleObject>("Apple");
  const Vector3 placedBefore = apple->ModifiedPlacedPosition;
  int finished = 0;
  Core::LerpFunction lf = Core::LerpFunction::GetGroundHitFunction();
  lf.OnFinish = [&](IObject* o) {
    EXPECT_EQ(o, apple);
    ++finished;
  };
  Core::InteractiveSystem::SetSceneLoadingProbe([] { return true; });
  apple->MoveTo({-1, -7, 6}, lf, false);
  EXPECT_EQ(apple->Position(), (Vector3{-1, -7, 6}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(apple->moveCoroutine.IsRunning());
  EXPECT_EQ(apple->ModifiedPlacedPosition, placedBefore);

  // The same move outside a load takes its 35 steps, then finishes once.
  Core::InteractiveSystem::SetSceneLoadingProbe([] { return false; });
  finished = 0;
  apple->MoveTo({-3, -8, 6}, lf, false);
  EXPECT_EQ(finished, 0);
  Frames(33);
  EXPECT_EQ(finished, 0);
  Frames(3);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(apple->Position().x, -3, 1e-5f);
  EXPECT_NEAR(apple->ModifiedPlacedPosition.x, -3, 1e-5f);
}

TEST_F(MovableObject, PickingUpDetachesFromWhatHeldIt) {
  auto* apple = Get<SampleObject>("Apple");
  auto* shelf = Get<Core::SampleReceiver>("Shelf");
  Core::PlaceOnTop(shelf, apple);
  Frames(60);
  ASSERT_EQ(apple->Parent(), shelf);
  Down(0, Center(apple));
  EXPECT_EQ(apple->Parent(), nullptr);
  EXPECT_EQ(apple->transform()->parent(), room->transform());
}

TEST_F(MovableObject, StaticObjectOwnsThePointerButNeverMoves) {
  auto* ball = Get<SampleObject>("Ball");
  ball->isStatic = true;
  const Vector3 before = ball->Position();
  Down(0, Center(ball));
  EXPECT_EQ(room->Input().GetPointerEventListener(0), ball);
  Move(0, Center(ball) + Vector2{2, 1});
  Frames(30);
  Up(0, Center(ball) + Vector2{2, 1});
  EXPECT_EQ(ball->Position(), before);
  EXPECT_FALSE(log.Contains("Ball handled By"));
}

}  // namespace
