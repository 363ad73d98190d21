#pragma once
// A toddler's towel: worn like a toddler outfit, but held it shows its open
// picture instead of a preview body. It may also be let go over a drawing
// board.
#include <memory>

#include "engine/core/Math.h"
#include "characters/wearables/wear/BabyBodyWear.h"

namespace Game::inline Characters {

class BabyTowel : public BabyBodyWear {
  ENGINE_COMPONENT(BabyTowel)
 public:
  // --- authored ---
  std::shared_ptr<engine::Sprite> openStateSprite;
  float brushScale = 0.05f;
  engine::Vector3 paintOffset{0, 0, 0};

  void Init() override;
  void SetMannequin() override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  void Fold() override;
};

}  // namespace Game::Characters