#pragma once
// A scene decoration that fades in while a ground sprinkler waters it.
#include "engine/core/Object.h"
#include "props/farm/ScaleOnGrow.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Props {

class AlphaOnGrow : public ScaleOnGrow {
  ENGINE_COMPONENT(AlphaOnGrow)
 public:
  // --- authored ---
  // Per second.
  float growthSpeed = 0.25f;

  // --- state ---
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void Init() override;
  bool CultivateGrowable() override;
  bool Trim() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props