#pragma once
// A toy drone, flown with the room's on-screen joystick. A tap starts it
// (with its flight sound) and lands it; a character sat on its seat starts
// it too. While it flies it keeps to the room's upper air, tilts with the
// stick and the camera follows it; landing drops it where it is.
#include <memory>

#include "objects/IOSimple.h"

namespace engine {
class Animator;
class AudioSource;
class Prefab;
}  // namespace engine

namespace Game::inline Objects {

class DroneController;
class DroneJoystick;
class IOChair;

class IODrone : public IOSimple {
  ENGINE_COMPONENT(IODrone)
 public:
  static constexpr float kMaxTilt = 8.0f;
  static constexpr float kLowestY = -10.0f;
  static constexpr float kHighestY = -1.5f;
  static constexpr float kFlightDepth = -40.0f;
  // Where in the view (0 to 1) the camera starts to follow.
  static constexpr float kFollowPoint = 0.6f;

  // --- authored ---
  std::shared_ptr<engine::Prefab> joystickCanvas;
  // World units per second at full deflection.
  float flyingSpeed = 12.0f;
  engine::Ref<engine::Animator> animator;
  float angleSettleTime = 0.38f;
  engine::Ref<IOChair> _chair;

  // --- state ---
  bool isFlying = false;
  float angle = 0;
  float rotSmoothDampVelocity = 0;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<DroneJoystick> joystick;
  // Times the drone has been dropped by a landing.
  int landings = 0;

  void Init() override;
  void IUpdate() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // While it flies the finger neither picks it up nor drops it: a touch
  // on it is only ever a tap.
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  // Its seat's arrival call: a character sat down on it.
  void StartDrone(Core::IObject* iObject);
  void ToggleDroneState(bool value);
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  DroneController* Controller() const;
  int seatListener_ = 0;
};

}  // namespace Game::Objects