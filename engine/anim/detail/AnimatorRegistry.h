#pragma once
// The enabled animators the frame hook steps.
namespace engine {
class Animator;
}

namespace engine::anim_detail {

void RegisterAnimator(Animator* a);
void UnregisterAnimator(Animator* a);
// Steps every active and enabled animator by dt (before its own speed).
void StepAnimators(float dt);
void ClearAnimators();

}  // namespace engine::anim_detail
