/*
 * Eases an object's scale toward full size when watered and back toward `kSmallest` when trimmed,
 * both at `growingSpeed`.
 */
#include "props/farm/ScaleOnGrow.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Game::inline Props {

void ScaleOnGrow::Init() {
  id = Core::ID::GROWABLE;
  growingSpeed = engine::Random::Range(0.3f, 0.45f);
  transform()->SetLocalScale({kSmallest, kSmallest, kSmallest});
}

bool ScaleOnGrow::CultivateGrowable() {
  if (isGrown) return true;
  const engine::Vector3 s = transform()->localScale();
  // Each frame closes a share of the remaining gap: at speed 0.4 and 0.02 seconds that is 0.8
  // percent, so growth slows near full size.
  const float k = std::clamp(engine::Time::deltaTime() * growingSpeed, 0.0f, 1.0f);
  transform()->SetLocalScale(engine::Vector3::Lerp(s, VECTORONE, k));
  // The Lerp only approaches full size, so a total distance under 0.1 counts as grown; the next
  // call returns true.
  if ((s - VECTORONE).sqrMagnitude() < 0.01f) isGrown = true;
  return false;
}

bool ScaleOnGrow::Trim() {
  const engine::Vector3 s = transform()->localScale();
  if (s.sqrMagnitude() < 0.01f) return true;
  const float k = std::clamp(engine::Time::deltaTime() * growingSpeed, 0.0f, 1.0f);
  transform()->SetLocalScale(engine::Vector3::Lerp(s, {kSmallest, kSmallest, kSmallest}, k));
  isGrown = false;
  return false;
}

}  // namespace Game::Props
