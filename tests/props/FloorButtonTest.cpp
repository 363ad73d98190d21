// A floor button of a two-floor room glides the camera to its floor and
// locks the floors again half a second later.
#include <gtest/gtest.h>

#include <cmath>

#include "TwoFloorRoomFixture.h"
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

}  // namespace
