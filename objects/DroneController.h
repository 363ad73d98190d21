#pragma once
// The one joystick of a room's drones: made by the first drone, it slides up
// from below the screen's bottom edge while a drone flies and back down when
// none does. Starting a drone lands the one that was flying.
#include "foundation/PaletteState.h"
#include "core/IDroneController.h"
#include "engine/core/Component.h"

namespace engine {
class Prefab;
class RectTransform;
}  // namespace engine

namespace Core {
class InteractiveSystem;
}

namespace Game::inline Objects {

class DroneJoystick;
class IODrone;

class DroneController : public Core::IDroneController {
 public:
  // Anchored y of the joystick when hidden (below the edge) and shown: high
  // enough up the right side to clear the character palette when it is open.
  static constexpr float kHiddenY = -150.0f;
  static constexpr float kShownY = 440.0f;
  // Share of the remaining slide covered per second.
  static constexpr float kSlideRate = 8.0f;

  explicit DroneController(Core::InteractiveSystem* interactiveSystem);

  Core::Palette::State isDroneControllerShowing = Core::Palette::State::Hidden;
  float controllerVisibility = 0;
  engine::Ref<IODrone> currentDrone;
  engine::Ref<engine::RectTransform> droneControllerTransform;
  engine::Ref<DroneJoystick> joystick;
  engine::Ref<Core::InteractiveSystem> iSystem;

  // The room's joystick, made from `joystickTemplate` the first time.
  DroneJoystick* GetDroneController(const engine::Prefab* joystickTemplate);
  // Shows or hides the joystick for `drone`; the drone flying before is landed.
  void ToggleDroneController(Core::Palette::State state, IODrone* drone);
  void UpdateDroneControllerPosition() override;
};

}  // namespace Game::Objects