/*
 * Builds waits as predicates polled on a weak reference, so a null or destroyed animator ends the
 * wait.
 */
#include "engine/anim/AnimatorWaits.h"

#include "engine/anim/Animator.h"

namespace engine {

WaitAwaiter WaitForAnimationEvent(Animator* animator, const std::string& functionName) {
  Ref<Animator> ref(animator);
  // Counting before the wait starts leaves out earlier firings: if 3 are already counted, the wait
  // ends at 4.
  const int seen = animator ? animator->EventCount(functionName) : 0;
  return Wait::Until([ref, functionName, seen] {
    Animator* a = ref.get();
    return !a || a->EventCount(functionName) > seen;
  });
}

WaitAwaiter WaitForState(Animator* animator, int layer, const std::string& stateName) {
  Ref<Animator> ref(animator);
  const int hash = Animator::StringToHash(stateName);
  return Wait::Until([ref, layer, hash] {
    Animator* a = ref.get();
    return !a || (layer >= 0 && layer < a->layerCount() && a->GetCurrentAnimatorStateInfo(layer).shortNameHash == hash);
  });
}

}  // namespace engine
