#pragma once
// The two-floor test room: on the ground floor a wall with a picture, a
// counter, a shelf with its catcher, a table top and a bench on the main
// ground; on the upper floor a ground with two partitions.
#include "RoomFixture.h"
#include "core/IOScrollingObject.h"

class TwoFloorRoomTest : public RoomTest {
 protected:
  const char* SceneName() const override { return "TestRoomTwoFloors"; }
  Core::IOScrollingObject* Layer() const { return room->scrollingListner.get(); }
  // Puts the camera on a floor at once (0 the ground floor, 1 the upper one).
  void GoToFloor(int index) {
    Layer()->SetMultilevelIndex(index, true);
    Frames(2);
  }
  // Lets placing moves, falls and pushes run out.
  static void Settle() { Frames(90); }
};
