/*
 * Turns a drag of the knob into a lean of the stick and orders to the claw. OnSelected and
 * OnPointerUp set and clear _isTouchDown, OnPositionUpdate limits the slide, and IUpdate compares
 * the knob's x with its resting x to choose a side. The claw's start and stop follow the stick's
 * actual angle rather than the finger. While the machine has a gift grabbed, the knob's slide and
 * IUpdate's work are suspended.
 */
#include "hospital/IOJoyStickHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/IOClawMachine.h"

namespace Game::inline Hospital {

void IOJoyStickHandle::Init() {
  Core::IObject::Init();
  // Kept in world space and read once, so the machine has to be in its place before this runs.
  _initialPosition = transform()->position();
}

bool IOJoyStickHandle::Grabbing() const {
  const IOClawMachine* m = ClawMachine.get();
  return m && m->isGiftGrabbed;
}

float IOJoyStickHandle::StickAngle() const {
  const engine::SceneObject* j = joystick.get();
  if (!j) return 0;
  float z = j->transform()->localEulerAngles().z;
  // Brings angles above 180 to their signed form, so 340 becomes -20 and can be compared with the
  // limits.
  if (z > 180) z -= 360;
  return z;
}

void IOJoyStickHandle::ButtonPress() {
  if (IOClawMachine* m = ClawMachine.get(); m && !m->isGiftGrabbed) m->Grab();
}

bool IOJoyStickHandle::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method != "ButtonPress") return Core::IObject::ReceiveMessage(method, arg);
  ButtonPress();
  return true;
}

void IOJoyStickHandle::OnSelected() { _isTouchDown = true; }

void IOJoyStickHandle::TiltTo(float degrees) {
  engine::SceneObject* j = joystick.get();
  // IUpdate asks for the same tilt frame after frame; without this test the tween would restart
  // each time and hardly advance.
  if (!j || (tiltTarget_ == degrees && _rotationTween && _rotationTween->IsActive())) return;
  if (std::fabs(StickAngle() - degrees) < 0.01f) return;
  tiltTarget_ = degrees;
  // Two live tweens would pull the same rotation to different sides.
  if (_rotationTween && _rotationTween->IsActive()) _rotationTween->Kill();
  _rotationTween = engine::DOLocalRotate(j->transform(), {0, 0, degrees}, kTiltTime);
}

void IOJoyStickHandle::IUpdate() {
  Core::IObject::IUpdate();
  if (Grabbing()) return;
  IOClawMachine* m = ClawMachine.get();
  const float x = transform()->position().x;
  if (_isTouchDown) {
    if (x > _initialPosition.x) {
      TiltTo(_rightRotationLimit);
      if (m) m->MoveClaw(false);
    } else if (x < _initialPosition.x) {
      TiltTo(_leftRotationLimit);
      if (m) m->MoveClaw(true);
    }
  } else if (engine::SceneObject* j = joystick.get()) {
    // Upright is set at once, not tweened, so a tween still running must be stopped or it would
    // turn the stick again.
    if (_rotationTween && _rotationTween->IsActive()) _rotationTween->Kill();
    j->transform()->SetLocalRotation(engine::Quaternion::identity());
    tiltTarget_ = 0;
  }
  if (!m) return;
  if (std::fabs(StickAngle()) > 0.01f) m->StartMovement();
  else m->StopMovement();
}

engine::Vector3 IOJoyStickHandle::OnPositionUpdate(engine::Vector3 p) {
  // The knob only slides a little to either side, and holds still while a
  // prize is on its way.
  if (Grabbing()) return transform()->position();
  // With a resting x of 2, a drag to 3 gives 2.45; y and z stay at rest.
  const float x = std::clamp(p.x, _initialPosition.x - kKnobTravel, _initialPosition.x + kKnobTravel);
  return Core::IObject::OnPositionUpdate({x, _initialPosition.y, _initialPosition.z});
}

Core::IObject* IOJoyStickHandle::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  if (_rotationTween && _rotationTween->IsActive()) _rotationTween->Kill();
  _isTouchDown = false;
  transform()->SetPosition(_initialPosition);
  return Core::IObject::OnPointerUp(worldPoint, pointerId);
}

bool IOJoyStickHandle::OnHandleInteractor(Core::IEntity*) { return true; }

void IOJoyStickHandle::OnReleased() {
  // Wherever it is let go, it stays on its machine.
  hoverInteractor = nullptr;
  transform()->SetPosition(_initialPosition);
}

void IOJoyStickHandle::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f("_leftRotationLimit", _leftRotationLimit);
  f("_rightRotationLimit", _rightRotationLimit);
  f.ref("joystick", joystick);
  f.ref("ClawMachine", ClawMachine);
}

}  // namespace Game::Hospital
