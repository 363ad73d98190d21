#pragma once
// A plate: food sits on it side by side (not piled), it foams while held
// under a running tap, and a pet that comes to its pet slot eats everything
// on it. Plates pile with plates while they are empty.
#include <vector>

#include "objects/IOStack.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Game::inline Objects { class IOEatable; }
namespace Game::inline Characters { class PetBehaviour; }
namespace Game::inline Props {


class IOPlate : public IOStack {
  ENGINE_COMPONENT(IOPlate)
 public:
  static constexpr const char* kChildrenKey = "children";
  // Seconds the pet takes to walk to the slot.
  static constexpr float kPetMoveTime = 0.5f;
  // Sideways and depth offset of the pet from the slot.
  static constexpr float kPetSideOffset = 0.85f;
  static constexpr float kPetDepthOffset = 0.5f;
  // Food starts to shrink this long after the pet starts, and is gone this long after that.
  static constexpr float kFoodShrinkDelay = 1.0f;
  static constexpr float kFoodShrinkTime = 1.0f;
  static constexpr const char* kCatEatSound = "Cartoon Short Eat 1";
  static constexpr const char* kDogEatSound = "Dog_lick_04";

  // --- authored ---
  // Where food sits (local) when not placed at random; the foam plays there too.
  engine::Vector3 basePoint;
  bool placeRandomly = true;
  // Where an eating pet stands.
  engine::Ref<engine::Transform> petSlot;
  // Seconds the eating sound plays.
  float timer = 5.0f;

  // --- state ---
  std::vector<engine::Ref<IOEatable>> eatables;
  engine::Ref<engine::ParticleSystem> foamEffect;
  engine::Ref<engine::AudioSource> audioSource;

  const std::vector<engine::Ref<IOEatable>>& Eatables() const { return eatables; }
  bool IsEatablePresent() const { return !eatables.empty(); }
  PetBehaviour* Pet() const { return pet_.get(); }

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildAttached(Core::IEntity* child) override;
  void OnChildRemoved(Core::IEntity* child) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  void OnSelected() override;
  // Foams over a running water tap.
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;

  void PlaceEatable(Core::IObject* eatable);
  // Brings the pet to the pet slot, where it eats what is on the plate (or
  // waits for food); false without a slot or a pet.
  bool HandlePet(PetBehaviour* pet);
  void DetachPet();
  // Makes the foam from the room's hover data, when it registers one.
  void SetParticleEffect();
  bool IsFoaming() const;
  bool IsEatingSoundPlaying() const;

  void SerializeFields(engine::Fields& f) override;

 private:
  void PetArrived();
  void PlayEatingSound();
  engine::Ref<PetBehaviour> pet_;
  engine::RoutineHandle soundStop_;
};

}  // namespace Game::Props