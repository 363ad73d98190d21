#pragma once
// A root vegetable: its stages show one sprite each, and with the last it is
// ready. Touched then, the vegetable is pulled out under the finger and the
// leaves shrink away from the plot.
#include "props/farm/IOPlant.h"

namespace Game::inline Props {

class IORootPlant : public IOPlant {
  ENGINE_COMPONENT(IORootPlant)
 public:
  // The ready plant's touch area, world units (the offset lifts it onto the leaves).
  static constexpr engine::Vector2 kReadySize{1.0f, 1.0f};
  static constexpr engine::Vector2 kReadyOffset{0.0f, 0.5f};

  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  void GrowToNextStage() override;
  std::vector<Core::IObject*> SpawnEatablesOnGrow() override;
  std::vector<Core::IObject*> GetEatableOutput() override;

 protected:
  // Here the stage is the index of the sprite shown (-1: the seedling).
  void RestoreStage(int saved) override;
};

}  // namespace Game::Props