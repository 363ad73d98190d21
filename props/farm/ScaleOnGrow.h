#pragma once
// A scene decoration that grows in by scale while a ground sprinkler waters
// it; it is its own plant, so no tool tills or plants it.
#include "core/IEntity.h"
#include "props/farm/IGrowingField.h"
#include "props/farm/IPlantTrim.h"

namespace Game::inline Props {

class ScaleOnGrow : public Core::IEntity, public IGrowingField, public IPlantTrim {
  ENGINE_COMPONENT(ScaleOnGrow)
 public:
  // The size it starts at and is cut back to.
  static constexpr float kSmallest = 0.015f;

  // --- state ---
  // Per second; drawn at set-up.
  float growingSpeed = 0.3f;
  bool isGrown = false;

  void Init() override;
  bool IsFieldReady() final { return false; }
  bool PrepareField() final { return true; }
  void ResetField() final {}
  bool IsPlantReady() override { return isGrown; }
  bool CultivateGrowable() override;
  bool Trim() override;
};

}  // namespace Game::Props