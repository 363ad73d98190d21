// The town map's far clouds drift left, each at its own speed, and one that
// leaves the view comes back just beyond its other side.
#include <gtest/gtest.h>

#include "AppShellFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "props/scene/CloudsMoveEffect.h"

namespace {

class CloudDriftTest : public AppShellTest {};

TEST_F(CloudDriftTest, CloudsDriftLeftAndOneLeavingTheViewReappearsFourUnitsBeyondTheRightEdge) {
  BootToTownMap();
  engine::Transform* drift = Part("CloudDrift");
  ASSERT_NE(drift, nullptr);
  auto* clouds = drift->GetComponent<Game::CloudsMoveEffect>();
  ASSERT_NE(clouds, nullptr);
  // The nearer clouds follow the camera by their parallax share instead.
  ASSERT_EQ(clouds->cloudsTransforms.size(), 7u);
  ASSERT_EQ(clouds->moveSpeeds.size(), 7u);
  for (float speed : clouds->moveSpeeds) {
    EXPECT_GE(speed, clouds->speedRange.x);
    EXPECT_LE(speed, clouds->speedRange.y);
  }

  engine::Transform* second = clouds->cloudsTransforms[1].get();
  const float x0 = second->position().x;
  Seconds(1);
  EXPECT_NEAR(second->position().x, x0 - clouds->moveSpeeds[1], 0.02f);

  engine::Camera* cam = engine::Camera::main();
  const float half = cam->orthographicSize() * cam->aspect();
  const float left = cam->transform()->position().x - half - Game::CloudsMoveEffect::kMargin;
  const float right = cam->transform()->position().x + half + Game::CloudsMoveEffect::kMargin;
  engine::Transform* first = clouds->cloudsTransforms[0].get();
  const engine::Vector3 p = first->position();
  first->SetPosition({left - 0.01f, p.y, p.z});
  Frames(1);
  EXPECT_NEAR(first->position().x, right - clouds->moveSpeeds[0] * engine::Time::deltaTime(), 1e-3f);
  EXPECT_FLOAT_EQ(first->position().y, p.y);
}

}  // namespace
