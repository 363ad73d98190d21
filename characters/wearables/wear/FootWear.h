#pragma once
// A pair of shoes lying in a room (kind 513). Worn, the foot-wear slot copies
// the right shoe and sock pictures onto both feet.
#include "characters/wearables/wear/WearableItem.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Characters {

class FootWear : public WearableItem {
  ENGINE_COMPONENT(FootWear)
 public:
  // --- authored ---
  engine::Ref<engine::SpriteRenderer> RFoot, LFoot, rSocks, lSocks;

  void Init() override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  int Kind() const override { return Core::ID::FOOT_WEAR; }
};

}  // namespace Game::Characters