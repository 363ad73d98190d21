#pragma once
// A shampoo or water bottle for the pet salon (kind 112). Tipped over a pet
// it drips, makes the pet shiver and feeds the pet's foam or water effect
// (making one the first time); taken away it stands up and the effect stops
// growing. A bottle tied to its rack stays within reach of it and goes back
// there when let go.
#include <string>

#include "engine/core/Math.h"
#include "objects/IOSimple.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Hospital {

class IOLiquidEffectHandler;
enum class LiquidEffectType;

class IOShampooBottle : public IOSimple {
  ENGINE_COMPONENT(IOShampooBottle)
 public:
  enum class CharacterType { None = 0, Character = 1, PetCharacter = 2 };
  // Seconds to tip over and to stand up again.
  static constexpr float kTiltSeconds = 0.5f;
  // World depth of a carried tethered bottle: in front of the room.
  static constexpr float kCarriedDepth = -45.0f;

  // --- authored ---
  // GUID of the effect a bottle makes on a pet that has none.
  std::string liquidEffectHandlerPrefab;
  // Tilt over a pet, in degrees about z.
  float rotateTo = 0;
  CharacterType interactBy = CharacterType::PetCharacter;
  engine::Ref<engine::ParticleSystem> dropParticleEffect;
  // Tied to `holder` within `moveRadius`.
  bool onReleaseBackToPos = false;
  // Drips from the moment it is picked up.
  bool onSelectPlayEffect = false;
  engine::Ref<Core::IObject> holder;
  float moveRadius = 7;
  // Colour of a new effect; all zero keeps the template's.
  engine::Color liquidColor{0, 0, 0, 0};

  // --- state ---
  engine::Ref<IOLiquidEffectHandler> _liquidEffectHandler;
  engine::Vector3 initPos;

  IOLiquidEffectHandler* Feeding() const { return _liquidEffectHandler.get(); }
  // The kind of effect the template makes (foam when there is none).
  LiquidEffectType TemplateEffectType() const;

  void Init() override;
  void OnSelected() override;
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  void IUpdate() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void OnReleased() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool OutOfReach(engine::Vector3 p) const;
  void BackToHolder();
};

}  // namespace Game::Hospital