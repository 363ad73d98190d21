/*
 * Switches animated glasses between two states: a press plays one animation, and being worn plays
 * the other and sets the parts gathered by Init to one order.
 */
#include "characters/wearables/wear/EyeWearAdvance.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::inline Characters {

void EyeWearAdvance::Init() {
  animator = GetComponent<engine::Animator>();
  EyeWear::Init();
  // Emptied first so that a second Init does not list the parts twice.
  spriteRenderers.clear();
  for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    spriteRenderers.emplace_back(r);
}

bool EyeWearAdvance::TakeWornSortingOrder(int /*order*/) {
  if (engine::Animator* a = animator.get()) a->Play("anim1");
  for (auto& ref : spriteRenderers)
    if (engine::SpriteRenderer* r = ref.get()) r->SetSortingOrder(animatingSortingOrder);
  // True even without an animator or parts; the order asked for is not used.
  return true;
}

Core::IObject* EyeWearAdvance::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  engine::Log::Info("checkings EyeWear ==");
  if (engine::Animator* a = animator.get()) a->Play("anim0");
  return EyeWear::OnPointerDown(worldPoint, pointerId);
}

}  // namespace Game::Characters
