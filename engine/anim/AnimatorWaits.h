#pragma once
// Routine waits on an Animator:
//
//   co_await WaitForAnimationEvent(anim, "OnSplashEnd");
//   co_await WaitForState(anim, 0, "Idle");
//
// Both resume in the first frame after the condition holds (routines resume
// before animators step, so that is the frame after the event fired), and
// also when the animator is destroyed, so no routine waits forever on it.
#include <string>

#include "engine/routine/Routine.h"

namespace engine {

class Animator;

// An event with this function name fires after the wait begins.
WaitAwaiter WaitForAnimationEvent(Animator* animator, const std::string& functionName);
// The layer's current state is `stateName`.
WaitAwaiter WaitForState(Animator* animator, int layer, const std::string& stateName);

}  // namespace engine
