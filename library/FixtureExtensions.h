#pragma once
// Delayed and conditional calls run as routines on a component, so they stop
// with it (object destroyed or deactivated).
#include <functional>

#include "engine/routine/Routine.h"

namespace engine {
class Component;
}

namespace Library {

struct FixtureExtensions {
  // Runs `action` (when set) after `delay` seconds of scaled game time.
  static engine::RoutineHandle Invoke(engine::Component* component, std::function<void()> action, float delay);
  // Runs `action` once, in the first frame `condition` is true (checked once
  // per frame). A missing condition counts as already met.
  static engine::RoutineHandle WaitUntilAndInvoke(engine::Component* component, std::function<bool()> condition,
                                                  std::function<void()> action);
  // Runs `action` every `delay` seconds: times + 1 runs for times >= 0,
  // for ever when times is negative. Logs "Times: n" before each wait.
  static void InvokeContinuous(engine::Component* component, std::function<void()> action, float delay, int times);
};

}  // namespace Library
