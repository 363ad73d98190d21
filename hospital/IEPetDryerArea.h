#pragma once
// The pet dryer: a cabinet a pet is put in. Once its door is shut it dries
// the pet for a few seconds (the door stays shut meanwhile), washes off its
// foam and water and lets the pet stand in its own idle again.
#include "core/surfaces/IECounterStandingSurface.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Objects { class IOAnimatedDoor; }
namespace Game::inline Characters { class PetBehaviour; }
namespace Game::inline Hospital {


class IEPetDryerArea : public Core::IECounterStandingSurface {
  ENGINE_COMPONENT(IEPetDryerArea)
 public:
  static constexpr float kDryingSeconds = 4.0f;
  // Seconds after the drying before the pet's effects are gone.
  static constexpr float kEffectDestroyDelay = 0.5f;
  // The door state that means shut.
  static constexpr int kDoorClosed = 0;

  // --- authored ---
  engine::Ref<IOAnimatedDoor> animatedDoor;
  engine::Ref<engine::Animator> dryerAnimator;
  engine::Ref<engine::ParticleSystem> effect;
  engine::Ref<engine::AudioSource> audioSource;

  // --- state ---
  engine::Ref<PetBehaviour> pet;

  bool IsDrying() const { return drying_.IsRunning(); }
  PetBehaviour* Pet() const { return pet.get(); }

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  void OnDestroy() override;
  void StartDrying();
  void EnableInteraction();
  void DoorStateChanged(int state);
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine DryingRoutine();
  void SetDoorInteractive(bool on);
  engine::RoutineHandle drying_;
  int doorListener_ = 0;
};

}  // namespace Game::Hospital