/*
 * Fades a sprite from transparent to opaque white while cultivated, and back while trimmed. Both
 * calls advance one frame and return true once nothing is left to do; isGrown links them, set near
 * full alpha and cleared by trimming.
 */
#include "props/farm/AlphaOnGrow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void AlphaOnGrow::Init() {
  id = Core::ID::GROWABLE;
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (engine::SpriteRenderer* r = spriteRenderer.get()) r->SetColor(engine::Color{0, 0, 0, 0});
}

bool AlphaOnGrow::CultivateGrowable() {
  if (isGrown) return true;
  engine::SpriteRenderer* r = spriteRenderer.get();
  if (!r) return false;
  const engine::Color c = r->color();
  // The share of the remaining gap closed this frame: 0.25 per second over 0.02 s gives 0.005. The
  // steps shrink near the target, hence the 0.97 and 0.03 thresholds.
  const float k = std::clamp(engine::Time::deltaTime() * growthSpeed, 0.0f, 1.0f);
  r->SetColor(engine::Color::Lerp(c, engine::Color{1, 1, 1, 1}, k));
  if (c.a > 0.97f) isGrown = true;
  return false;
}

bool AlphaOnGrow::Trim() {
  engine::SpriteRenderer* r = spriteRenderer.get();
  if (!r || r->color().a < 0.03f) return true;
  const float k = std::clamp(engine::Time::deltaTime() * growthSpeed, 0.0f, 1.0f);
  r->SetColor(engine::Color::Lerp(r->color(), engine::Color{0, 0, 0, 0}, k));
  isGrown = false;
  return false;
}

void AlphaOnGrow::SerializeFields(engine::Fields& f) {
  ScaleOnGrow::SerializeFields(f);
  f("growthSpeed", growthSpeed);
}

}  // namespace Game::Props
