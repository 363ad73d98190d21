#pragma once
// A claw machine: the joystick steers the claw left and right along its
// rail, the button sends it down; it comes up with a prize, carries it to the
// chute at the right and drops it out for the child. No steering and no
// second grab while a prize is on its way.
#include <memory>
#include <vector>

#include "core/IObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Prefab;
class SceneObject;
}  // namespace engine

namespace Game::inline Hospital {

class IOClawMachine : public Core::IObject {
  ENGINE_COMPONENT(IOClawMachine)
 public:
  // World units per second along the rail.
  static constexpr float kClawSpeed = 2.0f;
  static constexpr float kToChuteTime = 2.0f;
  static constexpr float kDropTime = 1.5f;
  // Local height (under the machine's parent) where a prize lands.
  static constexpr float kPrizeLandingY = -5.5f;

  // --- authored ---
  engine::Ref<engine::SceneObject> claw;
  // Local x of the claw at either end of the rail.
  float leftLimit = -1;
  float rightLimit = 1;
  engine::Ref<engine::Animator> animator;
  std::vector<std::shared_ptr<engine::Prefab>> giftList;
  // Where a prize is made (the claw's grip).
  engine::Ref<engine::Transform> parent;

  // --- state ---
  bool _moveLeft = false;
  bool _moveRight = false;
  bool _startMovement = false;
  engine::Ref<Core::IObject> _gift;
  bool isGiftGrabbed = false;

  void Init() override;
  void IUpdate() override;
  // Steering, from the joystick.
  void MoveClaw(bool left);
  void StartMovement();
  void StopMovement();
  // The claw goes down for a prize unless one is on its way; from the button.
  void Grab();
  // From the grab animation: a prize in the claw's grip, then off to the chute.
  void InstantiateObject();
  void MoveToTargetPosition();
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Drop();
  engine::TweenPtr toChute_;
};

}  // namespace Game::Hospital
