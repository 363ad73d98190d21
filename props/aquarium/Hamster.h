#pragma once
// A hamster: dropped on its wheel it runs in it (a running copy inside the
// wheel, the hamster itself hidden); dropped on its climbing apparatus it
// rides up and comes back to where it started.
#include <string>

#include "objects/IOSimple.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Game::inline Props {

class Hamster : public IOSimple {
  ENGINE_COMPONENT(Hamster)
 public:
  static constexpr float kClimbTime = 2.0f;
  static constexpr float kClimbX = 0.75f;
  static constexpr float kClimbTop = 2.5f;
  // Seconds after arriving back before it can be touched again.
  static constexpr float kRestTime = 2.0f;

  // --- authored ---
  std::string runningHamsterPrefab;
  engine::Ref<engine::SceneObject> hamsterDefault;
  engine::Ref<engine::Animator> wheelAnimator;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> spawnPos;
  std::string sound;
  // What it climbs along.
  engine::Ref<engine::Transform> parent;

  // --- state ---
  engine::Ref<engine::SceneObject> hamsterInstantiated;
  engine::Vector3 defaultPosition;

  bool IsRunning() const;
  bool IsClimbing() const { return climbing_; }

  void Init() override;
  void OnSelected() override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void RunInWheel(Core::IEntity* wheel);
  void Climb();
  engine::Routine TouchableLater();
  bool climbing_ = false;
};

}  // namespace Game::Props