/*
 * Runs callbacks later through coroutines started on a component. Each public call first asks
 * CanRun, which logs and drops it when the component is missing or dead. Repetition is a chain of
 * single shots: InvokeContinuous has Invoke run a lambda that calls the action and then schedules
 * the next round.
 */
#include "library/FixtureExtensions.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/Log.h"

namespace Library {

namespace {
// Parameters are taken by value so the coroutine owns them across the wait; references could
// dangle once the caller returns.
engine::Routine AfterDelay(float delay, std::function<void()> action) {
  co_await engine::Wait::Seconds(delay);
  if (action) action();
}

engine::Routine AfterCondition(std::function<bool()> condition, std::function<void()> action) {
  if (condition) co_await engine::Wait::Until(condition);
  if (action) action();
}

bool CanRun(const engine::Component* component, const char* what) {
  if (component && component->IsAlive()) return true;
  engine::Log::Warning(std::string(what) + ": no component to run on, call dropped");
  return false;
}
}  // namespace

engine::RoutineHandle FixtureExtensions::Invoke(engine::Component* component, std::function<void()> action,
                                                float delay) {
  if (!CanRun(component, "Invoke")) return {};
  return component->StartCoroutine(AfterDelay(delay, std::move(action)));
}

engine::RoutineHandle FixtureExtensions::WaitUntilAndInvoke(engine::Component* component,
                                                            std::function<bool()> condition,
                                                            std::function<void()> action) {
  if (!CanRun(component, "WaitUntilAndInvoke")) return {};
  return component->StartCoroutine(AfterCondition(std::move(condition), std::move(action)));
}

void FixtureExtensions::InvokeContinuous(engine::Component* component, std::function<void()> action, float delay,
                                         int times) {
  if (!CanRun(component, "InvokeContinuous")) return;
  engine::Log::Info("Times: " + std::to_string(times));
  engine::Ref<engine::Component> self(component);
  Invoke(
      component,
      [self, action, delay, times] {
        if (action) action();
        // Tested after the action, which may itself have destroyed the component.
        if (times == 0 || !self) return;
        // Starting from 2, the rounds carry 2, 1 and 0, three runs in all; a negative count passes
        // on unchanged.
        InvokeContinuous(self.get(), action, delay, times > 0 ? times - 1 : times);
      },
      delay);
}

}  // namespace Library
