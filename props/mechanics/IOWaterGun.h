#pragma once
// A water gun that squirts while a character holds it, mirrored in the left hand.
#include <string>

#include "objects/IOSimple.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Props {

class IOWaterGun : public IOSimple {
  ENGINE_COMPONENT(IOWaterGun)
 public:
  engine::Ref<engine::ParticleSystem> watereffect;
  std::string waterSound;

  void Init() override;
  // Squirts while a character's hand holds it.
  void SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) override;
  void TriggerOnParticleEffect(bool isLeftHand);
  void TriggerOffParticleEffect();
  bool IsSquirting() const;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine SquirtLater(bool isLeftHand);
  engine::RoutineHandle squirtLater_;
};

}  // namespace Game::Props