/*
 * Keeps a duplicate-free list of animators and steps them from a snapshot, so the list itself may
 * change during the walk.
 */
#include "engine/anim/detail/AnimatorRegistry.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"

namespace engine::anim_detail {

namespace {
std::vector<Animator*>& Enabled() {
  static std::vector<Animator*> list;
  return list;
}
}  // namespace

void RegisterAnimator(Animator* a) {
  auto& list = Enabled();
  if (std::find(list.begin(), list.end(), a) == list.end()) list.push_back(a);
}

void UnregisterAnimator(Animator* a) {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), a), list.end());
}

void StepAnimators(float dt) {
  // Events may enable, disable or destroy animators, so walk a weak copy.
  static std::vector<Ref<Animator>> snapshot;
  snapshot.assign(Enabled().begin(), Enabled().end());
  for (auto& ref : snapshot) {
    Animator* a = ref.get();
    // Tested at the animator's own turn, so one disabled by an earlier animator's events is
    // skipped. One registered during the walk is first stepped by the next call.
    if (a && a->isActiveAndEnabled()) a->Update(dt);
  }
  snapshot.clear();
}

void ClearAnimators() { Enabled().clear(); }

}  // namespace engine::anim_detail
