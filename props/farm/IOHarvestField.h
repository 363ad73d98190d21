#pragma once
// A seed bed: dug with the shovel (0.5 s), sown with a seed, watered with
// the hand sprinkler. Once the seed sprouts the bed shows plain soil again;
// when the seed's produce is all picked the bed is plain and must be dug
// anew. Only the standard record is saved: the bed comes back as authored.
#include <functional>
#include <memory>
#include <vector>

#include "core/IObject.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Props {

class IOSeed;

class IOHarvestField : public Core::IObject {
  ENGINE_COMPONENT(IOHarvestField)
 public:
  static constexpr float kDigTime = 0.5f;
  static constexpr float kDestroyDelay = 1.0f;

  // --- authored ---
  // Plain soil, dug soil.
  std::vector<std::shared_ptr<engine::Sprite>> harvestState;

  // --- state ---
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<IOSeed> seed;
  // 0 plain, 1 dug.
  int currentState = 0;
  float harvestingTime = 0;

  // One frame of digging; `onDug` runs when the soil turns.
  void HarvestField(std::function<void()> onDug);
  // One frame of watering.
  void StartGrowing();
  void ResetHarvestField() { harvestingTime = 0; }
  void UpdateState();

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Dig();
  engine::Routine DestroyLater(engine::Ref<IOSeed> gone);
};

}  // namespace Game::Props