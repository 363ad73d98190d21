#pragma once
// A dough (kind 81): the rolling pin flattens it one stage at a time, and
// rolled past its last stage it turns into a pizza base with a puff. It may
// be put on plates, utensils and in the oven, and it keeps its stage with
// the room.
#include <memory>
#include <string>
#include <vector>

#include "objects/IOSimple.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace Game::inline Hospital {

class IODough : public IOSimple {
  ENGINE_COMPONENT(IODough)
 public:
  static constexpr const char* kStateKey = "state";
  // Seconds the puffed-away dough lingers.
  static constexpr float kDestroyDelay = 0.5f;

  // --- authored ---
  // The stages, from a ball to flat.
  std::vector<std::shared_ptr<engine::Sprite>> spritesToChange;
  bool isCompletedAtStart = true;
  // GUID of the pizza base it turns into.
  std::string pizza;
  engine::Ref<engine::ParticleSystem> poof;

  // --- state ---
  bool _isPizzaSpawned = false;
  int _currentIndex = 0;

  int Stage() const { return _currentIndex; }
  bool IsPizzaSpawned() const { return _isPizzaSpawned; }

  void Init() override;
  // One stage on; at the last stage the pizza base is made. False when no
  // stage was advanced.
  bool ChangeSprite();
  void SpawnPizza();
  // The object record + "state" (the stage).
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void ShowStage(int index);
  int LastStage() const { return spritesToChange.empty() ? 0 : static_cast<int>(spritesToChange.size()) - 1; }
};

}  // namespace Game::Hospital