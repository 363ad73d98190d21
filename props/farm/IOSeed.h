#pragma once
// A seed for a dug seed bed. Watered by the hand sprinkler it grows stage by
// stage, each stage taking about twice the watering of the one before; after
// the last it blooms into produce that the player picks. When the last
// produce is picked the seed shrinks and leaves its bed.
#include <memory>
#include <string>
#include <vector>

#include "objects/IOSimple.h"

namespace engine {
class Sprite;
}

namespace Game::inline Props {

class IOSeed : public IOSimple {
  ENGINE_COMPONENT(IOSeed)
 public:
  // --- authored ---
  std::vector<std::shared_ptr<engine::Sprite>> growthStates;
  // Local points where produce grows.
  std::vector<engine::Vector3> bloomPos;
  // One template per bloom position (`flowers`) instead of `flower` for all.
  bool haveMultiFruits = false;
  // Asset GUIDs of the produce.
  std::string flower;
  std::vector<std::string> flowers;

  // --- state ---
  int currentState = 0;
  engine::RoutineHandle stageRoutine;
  float wateringTime = 0;
  float nextGrowthTime = 1.5f;
  bool flowerBloomed = false;
  int childCount = 0;
  std::vector<engine::Ref<Core::IObject>> fruitsSpawned;

  int CurrentState() const { return currentState; }
  int StageCount() const { return static_cast<int>(growthStates.size()); }
  // One watered frame.
  void WateringSeed();

  void Init() override;
  void OnChildRemoved(Core::IEntity* child) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine StageRoutine();
  engine::Routine Bloom();
  void SpawnProduce();
  // The template for bloom position `i`.
  const std::string& TemplateFor(size_t i) const;
  void Leave();
  bool leaving_ = false;
};

}  // namespace Game::Props