/*
 * Creates the drone joystick on first request, slides it in and out, and remembers which drone it
 * steers. ToggleDroneController only records the wanted state and the drone; the movement happens
 * in UpdateDroneControllerPosition, which needs repeated calls and does nothing until
 * GetDroneController has made a joystick.
 */
#include "objects/DroneController.h"

#include <algorithm>

#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "objects/DroneJoystick.h"
#include "objects/IODrone.h"

namespace Game::inline Objects {

DroneController::DroneController(Core::InteractiveSystem* interactiveSystem) : iSystem(interactiveSystem) {}

DroneJoystick* DroneController::GetDroneController(const engine::Prefab* joystickTemplate) {
  // While a joystick exists the template is ignored; once it is destroyed the next call can build
  // another.
  if (DroneJoystick* j = joystick.get()) return j;
  if (!joystickTemplate) return nullptr;
  Core::InteractiveSystem* room = iSystem.get();
  engine::Camera* cam = room ? room->Camera() : nullptr;
  // Placed under the camera if there is one, else under the room, else without a parent.
  engine::Transform* under = cam ? cam->transform() : (room ? room->transform() : nullptr);
  engine::SceneObject* made = engine::Instantiate(*joystickTemplate, under);
  if (!made) return nullptr;
  made->transform()->SetLocalPosition({-200.0f, 0.0f, 0.0f});
  made->transform()->SetLocalRotation(engine::Quaternion::identity());
  made->SetActive(true);
  DroneJoystick* j = made->GetComponentInChildren<DroneJoystick>(true);
  if (!j) {
    engine::Log::Warning("Drone joystick template " + made->GetName() + " has no joystick; the drone flies blind");
    return nullptr;
  }
  joystick = j;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(j->transform())) {
    droneControllerTransform = rect;
    // Set to the hidden height at once, so it does not appear in place before the first update.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, kHiddenY});
  }
  j->ShowStopButton(false);
  return j;
}

void DroneController::ToggleDroneController(Core::Palette::State state, IODrone* drone) {
  isDroneControllerShowing = state;
  // Only a drone still in the air is landed: one that has just landed
  // itself is not dropped a second time.
  if (IODrone* flying = currentDrone.get(); flying && flying != drone && flying->isFlying) flying->ToggleDroneState(false);
  // Hiding forgets the drone without landing it when it is the one passed in.
  currentDrone = state == Core::Palette::State::Visible ? drone : nullptr;
}

void DroneController::UpdateDroneControllerPosition() {
  engine::RectTransform* rect = droneControllerTransform.get();
  if (!joystick || !rect) return;
  const float s = isDroneControllerShowing == Core::Palette::State::Visible ? 1.0f : 0.0f;
  // Closes a share of the remaining gap on each call: with a share of 0.2 it goes 0, 0.2, 0.36.
  // The clamp to 1 keeps a long frame from overshooting.
  controllerVisibility += (s - controllerVisibility) * std::clamp(kSlideRate * engine::Time::deltaTime(), 0.0f, 1.0f);
  const engine::Vector2 at = rect->anchoredPosition();
  // Visibility 0 maps to kHiddenY and 1 to kShownY; x is left alone.
  rect->SetAnchoredPosition({at.x, std::clamp(controllerVisibility, 0.0f, 1.0f) * (kShownY - kHiddenY) + kHiddenY});
}

}  // namespace Game::Objects
