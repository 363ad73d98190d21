#pragma once
// The on-screen joystick the drones are flown with: a round base whose knob
// follows the finger within the base's radius, and a stop button that lands
// the drone being flown.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Game::inline Objects {

class DroneJoystick : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
  ENGINE_COMPONENT(DroneJoystick)
 public:
  // --- authored ---
  engine::Ref<engine::RectTransform> knob;
  engine::Ref<engine::Button> stopButton;
  // Canvas units from the centre at which the deflection is full.
  float handleRange = 80.0f;

  // Sideways deflection, -1 to 1.
  float Horizontal() const { return input_.x; }
  // Deflection, of length up to 1.
  engine::Vector2 Direction() const { return input_; }
  // Sets the deflection as a finger would (tests, tools); clamped to length 1.
  void SetInput(engine::Vector2 v);
  void ShowStopButton(bool on);
  // The stop button: lands the room's current drone.
  void StopDrone();

  void Start() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Follow(engine::Vector2 screen);
  engine::Vector2 input_;
  int pointerId_ = -999;
  bool stopHooked_ = false;
};

}  // namespace Game::Objects