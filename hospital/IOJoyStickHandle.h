#pragma once
// The claw machine's joystick: the knob is pushed left or right of where it
// rests, the stick leans that way and the claw follows. Let go, it springs
// back upright and the claw stops. The machine's button is bound to
// ButtonPress.
#include <string>

#include "core/IObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace Game::inline Hospital {

class IOClawMachine;

class IOJoyStickHandle : public Core::IObject {
  ENGINE_COMPONENT(IOJoyStickHandle)
 public:
  static constexpr float kTiltTime = 0.2f;
  // How far the knob may be pushed to either side (world units).
  static constexpr float kKnobTravel = 0.45f;

  // --- authored ---
  // Degrees.
  float _leftRotationLimit = 20;
  float _rightRotationLimit = -20;
  engine::Ref<engine::SceneObject> joystick;
  engine::Ref<IOClawMachine> ClawMachine;

  // --- state ---
  engine::Vector3 _initialPosition;
  bool _isTouchDown = false;
  engine::TweenPtr _rotationTween;

  // The stick's lean (degrees, 0 upright).
  float StickAngle() const;
  // Bound to the machine's button.
  void ButtonPress();
  // "ButtonPress", from the button's event.
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;

  void Init() override;
  void IUpdate() override;
  void OnSelected() override;
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  void OnReleased() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void TiltTo(float degrees);
  bool Grabbing() const;
  float tiltTarget_ = 0;
};

}  // namespace Game::Hospital
