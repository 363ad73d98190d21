#pragma once
// A pet's mouth (kind 502): food the pet may eat and any medicine dropped on
// it are eaten at once, shrinking away in 0.25 s, with the pet's eating clip,
// a sound and a burst in the food's colour. A pet in bed or shivering eats
// nothing.
#include <memory>
#include <string>

#include "characters/PetPart.h"
#include "engine/core/Math.h"

namespace engine {
class Prefab;
class SceneObject;
}  // namespace engine

namespace Game::inline Characters {

class PetMouth : public PetPart {
  ENGINE_COMPONENT(PetMouth)
 public:
  static constexpr float kShrinkSeconds = 0.25f;

  std::string eatingAudio = "Eating";
  std::shared_ptr<engine::Prefab> eatingEffect;
  // Made on the first meal and kept for the next ones.
  engine::Ref<engine::SceneObject> spawnedEffect;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* food) override;
  void PlayEatingEffect(engine::Color color);
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters