#pragma once
// The MRI scanner: a patient lying on its bed switches it on; a patient
// with the MRI complaint shows a kidney stone on the screen for the robot
// arm to burn away. Holding the right or left button slides the bed
// between its limits.
#include <string>

#include "characters/ICureSource.h"
#include "core/IObject.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class Collider2D;
class SceneObject;
}  // namespace engine

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Objects { class IEBed; }
namespace Game::inline Hospital {

class IORobotArm;

class IOMRIMachine : public Core::IObject, public ICureSource {
  ENGINE_COMPONENT(IOMRIMachine)
 public:
  void AddCures(std::vector<Thought>& out) const override { out.push_back(Thought::MriScan); }
  static constexpr float kSmoothing = 0.1f;

  // --- authored ---
  engine::Ref<IEBed> bed;
  bool isMovingBedPresent = true;
  engine::Ref<engine::Collider2D> moveRightCollider, moveLeftCollider;
  float moveSpeed = 0.5f;
  // Local x limits of the bed.
  float maxX = 0, minX = 0;
  engine::Ref<engine::AudioSource> bedAudioSource;
  std::string moveButtonTap = "sfx_Beep Pop";
  engine::Ref<engine::SceneObject> displaySceneNode, stoneSceneNode;
  // Where the stone may show.
  engine::Ref<engine::BoxCollider2D> stoneCollider;
  engine::Ref<IORobotArm> robotArm;

  // --- state ---
  bool _isMachineOn = false;
  bool _isMoving = false;
  float _moveDir = 1;
  engine::Vector3 _currVelocity;
  engine::Ref<CharacterBehaviour> _character;

  void Init() override;
  void StartMachine(Core::IObject* lying);
  void StopMachine();
  void IUpdate() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  int pointer_ = -1;
};

}  // namespace Game::Hospital
