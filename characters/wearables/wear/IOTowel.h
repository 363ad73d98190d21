#pragma once
// An adult's towel: worn and hung like an outfit, but held it shows its open
// picture instead of a preview body. Dragged over a drawing board it wipes
// the paint off; dragged over a wet or soapy pet it dries it, once for each
// time it is brought over the pet.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "characters/wearables/wear/BodyWear.h"

namespace Game::inline Characters {

class PetBehaviour;

class IOTowel : public BodyWear {
  ENGINE_COMPONENT(IOTowel)
 public:
  // Seconds from drying a liquid effect to destroying it.
  static constexpr float kDryDestroyDelay = 3.0f;

  // --- authored ---
  std::shared_ptr<engine::Sprite> openStateSprite;
  float brushScale = 0.05f;
  // From the towel's position to the point it wipes.
  engine::Vector3 paintOffset{0, 0, 0};

  void Init() override;
  void SetMannequin() override;
  void OnSelected() override;
  void OnReleased() override;
  // Leaving the dried pet ends that wipe.
  void OnMoved(engine::Vector2 moveVector) override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

  // Dries the pet's liquid effects unless this wipe already did; the count dried.
  int DryPet(PetBehaviour* pet);

 protected:
  void Fold() override;

 private:
  // The pet dried during the current drag (the towel hovers it again on
  // every move without it becoming the hover target).
  engine::Ref<PetBehaviour> driedPet_;
};

}  // namespace Game::Characters