/*
 * Moves a bed between plain soil (0) and dug soil (1). HarvestField gathers digging time and
 * starts Dig, which shrinks the bed, swaps the sprite and scales it back up. A dug bed takes one
 * seed, and StartGrowing passes each watering call to it. A seed removed as a child is destroyed
 * after a delay.
 */
#include "props/farm/IOHarvestField.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "props/farm/IOSeed.h"

namespace Game::inline Props {

void IOHarvestField::Init() {
  id = Core::ID::HARVESTFIELD;
  isStatic = true;
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void IOHarvestField::UpdateState() {
  engine::SpriteRenderer* r = spriteRenderer.get();
  // A state outside the sprite list, or one with a null sprite, keeps the current look.
  if (!r || currentState < 0 || currentState >= static_cast<int>(harvestState.size())) return;
  if (auto& s = harvestState[static_cast<size_t>(currentState)]) r->SetSprite(s);
}

void IOHarvestField::HarvestField(std::function<void()> onDug) {
  if (seed || currentState != 0) return;
  harvestingTime += engine::Time::deltaTime();
  if (harvestingTime < kDigTime) return;
  if (onDug) onDug();
  StartCoroutine(Dig());
}

engine::Routine IOHarvestField::Dig() {
  if (currentState != 0) co_return;
  engine::DOScale(transform(), 0.5f, 0.2f);
  // Raised before the wait, so that HarvestField and a second Dig see a non-zero state and do not
  // start over.
  ++currentState;
  co_await engine::Wait::Seconds(0.25);
  currentState %= 2;
  UpdateState();
  engine::DOScale(transform(), 1.0f, 0.2f);
}

bool IOHarvestField::OnHandleInteractee(Core::IObject* interactee) {
  if (seed || currentState != 1 || !interactee) return false;
  auto* s = interactee->id == Core::ID::SEED ? dynamic_cast<IOSeed*>(interactee) : nullptr;
  if (!s) return IObject::OnHandleInteractee(interactee);
  s->SetParent(this, nullptr);
  s->MoveTo({0, 0, -1.0f}, std::nullopt, true);
  s->SetIsStatic(true);
  seed = s;
  return true;
}

void IOHarvestField::StartGrowing() {
  IOSeed* s = seed.get();
  if (!s) return;
  // The bed goes back to 0 with the seed still in it; HarvestField also checks seed, so it cannot
  // be dug meanwhile.
  if (s->CurrentState() == 1) {
    // Sprouted: the soil closes over it again.
    currentState = 0;
    UpdateState();
    engine::Vector3 p = s->LocalPosition();
    s->SetLocalPosition({p.x, p.y, 0.5f});
  }
  // Watering comes last, so a state it changes is seen by the check above only on the next call.
  s->WateringSeed();
}

void IOHarvestField::OnChildRemoved(Core::IEntity* child) {
  IObject::OnChildRemoved(child);
  IOSeed* s = seed.get();
  if (!s || child != s) return;
  seed = nullptr;
  StartCoroutine(DestroyLater(s));
}

engine::Routine IOHarvestField::DestroyLater(engine::Ref<IOSeed> gone) {
  co_await engine::Wait::Seconds(kDestroyDelay);
  if (IOSeed* s = gone.get()) engine::Destroy(s->gameObject());
}

void IOHarvestField::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.assets("harvestState", harvestState);
}

}  // namespace Game::Props
