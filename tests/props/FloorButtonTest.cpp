// A floor button of a two-floor room glides the camera to its floor and
// locks the floors again half a second later.
#include <gtest/gtest.h>

#include <cmath>

#include "PropRoomFixture.h"
#include "TwoFloorRoomFixture.h"
#include "core/IOScrollingObject.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "props/mechanics/IOFloorButton.h"

namespace {

class FloorButtonTest : public TwoFloorRoomTest {};

TEST_F(FloorButtonTest, ATapGlidesTheCameraToItsFloorAndTheFloorsLockAgainHalfASecondLater) {
  ASSERT_TRUE(Layer()->IsMultiLevelScene());
  GoToFloor(0);
  engine::SceneObject* o = engine::SceneObject::Create("UpButton");
  o->transform()->SetParent(room->transform(), false);
  const engine::Vector3 at{room->CameraPosition().x, room->CameraPosition().y - 1, 0};
  o->transform()->SetPosition(at);
  o->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  auto* button = o->AddComponent<Game::IOFloorButton>();
  button->floorIndex = 1;
  button->SetISystem(room);
  Frames(2);

  Down(0, {at.x, at.y});
  Up(0, {at.x, at.y});
  EXPECT_EQ(Layer()->MultiTrackIndex(), 1);
  EXPECT_FALSE(Layer()->lockY);
  Frames(40);
  EXPECT_TRUE(Layer()->lockY);
  Frames(120);
  EXPECT_NEAR(room->CameraPosition().y, Layer()->multiLevels[1], 0.05f);
}

class LobbyFloorButtonTest : public PropRoomTest {
 protected:
  Core::IOScrollingObject* Layer() const { return Room()->scrollingListner.get(); }
  Game::IOFloorButton* ButtonTo(int floor) const {
    for (auto* b : All<Game::IOFloorButton>())
      if (b->floorIndex == floor) return b;
    return nullptr;
  }
};

// The lobby's buttons, each on the floor it leaves: a tap there takes the
// view to the other floor, and neither the lift nor the portal is taken.
TEST_F(LobbyFloorButtonTest, EachFloorsButtonTakesTheViewToTheOtherFloor) {
  Open("GroundFloor");
  ASSERT_TRUE(Layer()->IsMultiLevelScene());
  for (const int floor : {0, 1, 0}) {
    Game::IOFloorButton* button = ButtonTo(floor);
    ASSERT_NE(button, nullptr) << floor;
    EXPECT_NE(Layer()->MultiTrackIndex(), floor) << "its button is on the other floor";
    Tap(button->Position());
    Seconds(3);
    EXPECT_EQ(Layer()->MultiTrackIndex(), floor);
    EXPECT_NEAR(Room()->CameraPosition().y, Layer()->multiLevels[static_cast<size_t>(floor)], 0.05f);
    EXPECT_TRUE(Layer()->lockY) << "the floors lock again";
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "GroundFloor") << "no portal or lift was taken";
  }
}

}  // namespace
