/*
 * Mirrors the room's day-night state in an animator and passes taps on to the day-night object.
 * Init subscribes to its light updates, each of which plays the animation for the given state, and
 * OnDestroy unsubscribes.
 */
#include "props/scene/InSceneDayNightTransition.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"
#include "objects/IODayNight.h"

namespace Game::inline Props {

void InSceneDayNightTransition::Init() {
  isStatic = true;
  onReleaseFilter.Reset();
  animator = GetComponent<engine::Animator>();
  if (!dayNightCycle) dayNightCycle = IODayNight::Of(ISystem());
  IODayNight* dn = dayNightCycle.get();
  // Zero in listener_ means not subscribed, so a repeated Init adds no second listener.
  if (!dn || listener_) return;
  engine::Ref<InSceneDayNightTransition> self(this);
  listener_ = dn->AddOnUpdatingGlobalLight([self](int state, float t) {
    if (InSceneDayNightTransition* me = self.get()) me->UpdateAnimationState(state, t);
  });
  // Shows the current state right away instead of waiting for the first update.
  UpdateAnimationState(dn->state, 0);
}

void InSceneDayNightTransition::UpdateAnimationState(int state, float) {
  if (engine::Animator* a = animator.get()) a->Play("anim" + std::to_string(state));
}

bool InSceneDayNightTransition::OnTap(engine::Vector2 worldPos, int pointerId) {
  IODayNight* dn = dayNightCycle.get();
  return dn && dn->OnTap(worldPos, pointerId);
}

void InSceneDayNightTransition::OnDestroy() {
  if (IODayNight* dn = dayNightCycle.get(); dn && listener_) dn->RemoveOnUpdatingGlobalLight(listener_);
  listener_ = 0;
  IObject::OnDestroy();
}

void InSceneDayNightTransition::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("dayNightCycle", dayNightCycle);
}

}  // namespace Game::Props
