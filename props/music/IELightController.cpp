/*
 * Switches a room between day and night once after loading, and tints a set of lamps on request.
 * Init starts the delayed switch, guarded by switchStarted_. Panel taps and bound messages both
 * end in ChangeColor, which checks the index for them.
 */
#include "props/music/IELightController.h"

#include <algorithm>

#include "core/InteractiveSystem.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "objects/IODayNight.h"
#include "objects/SimpleLight.h"

namespace Game::inline Props {

void IELightController::Init() {
  // Once per room visit: a second set-up must not flip the light back.
  if (switchStarted_) return;
  switchStarted_ = true;
  switchOver_ = StartCoroutine(SwitchOver());
}

// Waits for loading to finish before counting the delay, then goes through the day-night object's
// own tap handler. A room without one is left as it is.
engine::Routine IELightController::SwitchOver() {
  while (Core::InteractiveSystem::IsSceneLoading()) co_await engine::Wait::NextFrame();
  co_await engine::Wait::Seconds(kSwitchDelay);
  if (IODayNight* dayNight = IODayNight::Of(ISystem())) {
    const engine::Vector3 p = transform()->position();
    dayNight->OnTap({p.x, p.y}, EMPTY);
  }
}

// An index outside the list logs a warning and leaves the lamps alone.
void IELightController::ChangeColor(int colorIndex) {
  if (colorIndex < 0 || colorIndex >= static_cast<int>(colors.size())) {
    engine::Log::Warning("IELightController " + GetName() + ": no colour " + std::to_string(colorIndex));
    return;
  }
  for (auto& ref : lights)
    if (SimpleLight* l = ref.get()) l->ChangeColor(colors[colorIndex], kColourHold);
}

void IELightController::OnTapAction(const std::string& action, int argument, engine::Component*) {
  if (action == "color") ChangeColor(argument);
}

bool IELightController::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method == "ChangeColor") {
    ChangeColor(arg.intParameter);
    return true;
  }
  if (method == "StepColor") {
    // Returns early because the remainder below would divide by zero.
    if (colors.empty()) return true;
    // The first tap shows the first colour.
    const int taps = std::max(1, static_cast<int>(arg.floatParameter));
    // Tap counts start at 1: with 3 colours, taps 1, 2, 3 and 4 give indices 0, 1, 2 and 0.
    ChangeColor((taps - 1) % static_cast<int>(colors.size()));
    return true;
  }
  return Core::IEntity::ReceiveMessage(method, arg);
}

void IELightController::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f.refs("lights", lights);
  f("colors", colors);
}

}  // namespace Game::Props
