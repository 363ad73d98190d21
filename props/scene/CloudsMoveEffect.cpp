/*
 * Moves a set of clouds sideways and wraps them around the main camera's view. Start draws one
 * speed per cloud, and Update pairs speeds with clouds by index.
 */
#include "props/scene/CloudsMoveEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void CloudsMoveEffect::Start() {
  moveDir = moveLeftDir ? -1 : 1;
  moveSpeeds.clear();
  for (size_t i = 0; i < cloudsTransforms.size(); ++i) moveSpeeds.push_back(engine::Random::Range(speedRange.x, speedRange.y));
}

void CloudsMoveEffect::Update() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const float centre = cam->transform()->position().x;
  const float halfWidth = cam->orthographicSize() * cam->aspect();
  // With the camera at x 0, orthographic size 5 and aspect 2, halfWidth is 10 and the limits are
  // -14 and 14.
  const float left = centre - kMargin - halfWidth;
  const float right = centre + kMargin + halfWidth;
  const float dt = engine::Time::deltaTime();
  for (size_t i = 0; i < cloudsTransforms.size() && i < moveSpeeds.size(); ++i) {
    engine::Transform* cloud = cloudsTransforms[i].get();
    if (!cloud) continue;
    engine::Vector3 p = cloud->position();
    // Only the edge ahead is tested, so a cloud put down at the far side is not sent straight
    // back.
    if (moveDir < 0 && p.x < left) p.x = right;
    else if (moveDir > 0 && p.x > right) p.x = left;
    p.x += moveSpeeds[i] * dt * static_cast<float>(moveDir);
    cloud->SetPosition(p);
  }
}

void CloudsMoveEffect::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.refs("cloudsTransforms", cloudsTransforms);
  f("moveLeftDir", moveLeftDir);
  f("speedRange", speedRange);
}

}  // namespace Game::Props
