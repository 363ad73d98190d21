// Touches in the test room: taps against drags, pointer slots, owners, and
// the scrolling layer as the taker of last resort.
#include <gtest/gtest.h>

#include "RoomFixture.h"
#include "core/IInputSystem.h"
#include "core/IOScrollingObject.h"
#include "core/samples/SampleObject.h"
#include "engine/render/Camera.h"

using Core::IInputSystem;
using Core::SampleObject;
using engine::Vector2;

namespace {

class PointerModel : public RoomTest {
 protected:
  IInputSystem& input() { return room->Input(); }
};

struct TapCase {
  const char* name;
  int framesHeld;  // from the frame of the press to the frame of the release
  Vector2 move;    // screen pixels moved in one drag event
  bool tap;
};

TEST_F(PointerModel, TapIsToldFromDragByTimeAndDistance) {
  const TapCase cases[] = {
      {"0.2 s, 9 px2", 12, {3, 0}, true},
      {"0.2333 s, 8 px2", 14, {2, 2}, true},
      {"0.25 s, still", 15, {0, 0}, false},
      {"0.2 s, 10 px2", 12, {3, 1}, false},
  };
  auto* ball = Get<SampleObject>("Ball");
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    ball->taps = 0;
    const Vector2 at = ScreenOf(Center(ball));
    DownAtScreen(3, at);
    int frames = c.framesHeld - 1;
    if (c.move.sqrMagnitude() > 0) {
      MoveAtScreen(3, at + c.move);
      --frames;
    }
    Frames(frames);
    UpAtScreen(3, at + c.move);
    EXPECT_EQ(ball->taps, c.tap ? 1 : 0);
    Frames(60);
  }
}

TEST_F(PointerModel, TapIsOfferedAtTheStartPointNotTheRelease) {
  auto* ball = Get<SampleObject>("Ball");
  float leftEdge = ScreenOf({ball->Left(), Center(ball).y}).x;
  float y = ScreenOf(Center(ball)).y;

  // Pressed on the floor 2 px left of the ball, released 1 px inside it.
  DownAtScreen(0, {leftEdge - 2, y});
  EXPECT_EQ(input().GetPointerEventListener(0), room->scrollingListner.get());
  MoveAtScreen(0, {leftEdge + 1, y});
  UpAtScreen(0, {leftEdge + 1, y});
  EXPECT_EQ(ball->taps, 0);

  // That drag on the floor panned the view (with a little momentum): find
  // the ball on screen again once the camera has come to rest.
  Frames(120);
  leftEdge = ScreenOf({ball->Left(), Center(ball).y}).x;
  y = ScreenOf(Center(ball)).y;

  // Pressed 1 px inside the ball, released 2 px outside it.
  DownAtScreen(0, {leftEdge + 1, y});
  EXPECT_EQ(input().GetPointerEventListener(0), ball);
  MoveAtScreen(0, {leftEdge - 2, y});
  UpAtScreen(0, {leftEdge - 2, y});
  EXPECT_EQ(ball->taps, 1);
}

TEST_F(PointerModel, PointerIdsMapToTheirSlots) {
  EXPECT_EQ(IInputSystem::SlotIndex(-1), 0);
  EXPECT_EQ(IInputSystem::SlotIndex(0), 0);
  EXPECT_EQ(IInputSystem::SlotIndex(5), 5);
  EXPECT_EQ(IInputSystem::SlotIndex(9), 9);
  EXPECT_EQ(IInputSystem::SlotIndex(12), 9);

  auto* apple = Get<SampleObject>("Apple");
  auto* ball = Get<SampleObject>("Ball");
  Down(12, Center(apple));
  EXPECT_EQ(input().GetPointerEventListener(9), apple);
  EXPECT_EQ(input().GetPointerEventListener(12), apple);
  // The slot's event belongs to pointer 12, not 9.
  EXPECT_EQ(input().GetPointerEventData(9), nullptr);
  ASSERT_NE(input().GetPointerEventData(12), nullptr);

  Down(-1, Center(ball));
  EXPECT_EQ(input().GetPointerEventListener(0), ball);
  EXPECT_EQ(input().NoOfTouches(), 2);

  Up(12, Center(apple));
  EXPECT_EQ(input().NoOfTouches(), 1);
  EXPECT_EQ(input().GetPointerEventListener(9), nullptr);
  ASSERT_NE(input().GetPointerEvent(9), nullptr);
  EXPECT_EQ(input().GetPointerEvent(9)->status, Core::TouchStatus::Up);
}

TEST_F(PointerModel, TwoFingersKeepTheirOwnObjects) {
  auto* apple = Get<SampleObject>("Apple");
  auto* ball = Get<SampleObject>("Ball");
  Down(1, Center(apple));
  Down(2, Center(ball));
  const float ballX = ball->Position().x, appleX = apple->Position().x;
  Move(1, Center(apple) + Vector2{2, 0});
  Frames(60);
  EXPECT_GT(apple->Position().x, appleX + 1.0f);
  EXPECT_FLOAT_EQ(ball->Position().x, ballX);
  EXPECT_EQ(input().GetPointerEventListener(1), apple);
  EXPECT_EQ(input().GetPointerEventListener(2), ball);
}

TEST_F(PointerModel, SecondFingerOnAHeldObjectGoesToTheNextTaker) {
  auto* apple = Get<SampleObject>("Apple");
  Down(1, Center(apple));
  Down(2, Center(apple));
  EXPECT_EQ(input().GetPointerEventListener(1), apple);
  EXPECT_EQ(input().GetPointerEventListener(2), room->scrollingListner.get());
}

TEST_F(PointerModel, TouchOnNothingGoesToTheScrollingLayer) {
  const Vector2 emptyFloor{0, -5};
  Down(0, emptyFloor);
  EXPECT_EQ(input().GetPointerEventListener(0), room->scrollingListner.get());
  EXPECT_EQ(room->selectedIObject.get(), room->scrollingListner.get());
  EXPECT_EQ(room->scrollingListner->pointerId, 0);
  Up(0, emptyFloor);
  EXPECT_EQ(room->selectedIObject.get(), nullptr);
  EXPECT_EQ(room->scrollingListner->pointerId, Core::IEntity::EMPTY);
}

TEST_F(PointerModel, IgnoredRoomTakesNoTouchesAndKeepsItsCamera) {
  auto* apple = Get<SampleObject>("Apple");
  engine::Transform* cam = room->Camera()->transform();
  const engine::Vector3 camBefore = cam->localPosition();
  room->ignoreCamControlAndPopinterEvents = true;
  room->scrollingListner->ChangeCameraPosition(3);
  Down(0, Center(apple));
  EXPECT_EQ(input().GetPointerEvent(0), nullptr);
  EXPECT_FALSE(apple->IsSelected());
  EXPECT_EQ(cam->localPosition(), camBefore);

  room->ignoreCamControlAndPopinterEvents = false;
  Frames(1);
  EXPECT_EQ(cam->localPosition(), (engine::Vector3{3, -5, -50}));
}

}  // namespace
