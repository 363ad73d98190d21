#pragma once
// A pet's shoes (kind 513, like people's shoes): worn, all four paws take the
// left front shoe's picture. Only pets wear them.
#include "characters/wearables/wear/WearableItem.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Characters {

class PetFootWear : public WearableItem {
  ENGINE_COMPONENT(PetFootWear)
 public:
  // --- authored ---
  engine::Ref<engine::SpriteRenderer> LFrontFoot, RFrontFoot;

  void SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  int Kind() const override { return Core::ID::FOOT_WEAR; }
  std::vector<int> NotReleasedOn() const override { return {Core::ID::CHARACTER_HAND}; }
  std::vector<int> Wearers() const override { return {Core::ID::PETCHARACTER}; }
};

}  // namespace Game::Characters