#pragma once
// The MRI's robot arm. The child drags the arm's target (this object); the
// joints bend after it, a few steps of gradient descent a frame, and the
// laser at the tip aims a beam at a point that follows the finger inside
// its area. Aimed at the patient's kidney stone, the arm locks on and burns
// it away in 2 s, which completes the MRI complaint. Let go, the target
// snaps back to the laser and the joints keep their pose.
#include "characters/ICureSource.h"
#include "core/IObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class LineRenderer;
}  // namespace engine

namespace Game::inline Characters { class PaletteObject; }
namespace Game::inline Hospital {

class Joint;

class IORobotArm : public Core::IObject, public ICureSource {
  ENGINE_COMPONENT(IORobotArm)
 public:
  void AddCures(std::vector<Thought>& out) const override { out.push_back(Thought::MriScan); }
  static constexpr float kSlopeStep = 0.01f;
  static constexpr float kAimFollow = 0.25f;
  static constexpr float kLaserTurnRate = 5;
  static constexpr float kHealSeconds = 2;

  // --- authored ---
  engine::Ref<Joint> rootJoint, endJoint;
  float threshold = 0.05f;
  float speed = 5;
  int maxIterations = 10;
  engine::Ref<engine::Transform> laserTransform;
  // The beam's aim point.
  engine::Ref<engine::Transform> laserLookAtTransform;
  engine::Ref<engine::BoxCollider2D> area;
  engine::Ref<engine::BoxCollider2D> stoneCollider;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::AudioSource> audioSource;

  // --- state ---
  // The patient, set by the MRI while one lies in it.
  engine::Ref<PaletteObject> character;
  bool _isTargetAcquired = false;
  float _healTimer = 0;

  // Distance (world units, in x and y) from the tip to the target.
  float TipDistance() const;
  // One frame of the solver: up to maxIterations descent steps.
  void Solve();

  void Init() override;
  void SetParent(Core::IEntity*, engine::Transform*) override {}
  void OnReleased() override {}
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  void IUpdate() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Heal();
  void ShowBeam(bool on);
};

}  // namespace Game::Hospital
