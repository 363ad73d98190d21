#pragma once
// A toy's mouth (kind 515): food a toy may eat is put in, shrinks away with
// a crunch and a puff of its own colour; anything else is refused.
#include <memory>
#include <string>

#include "core/IEntity.h"
#include "engine/core/Math.h"

namespace engine {
class Prefab;
}

namespace Game::inline Hospital {

class IECommonMouth : public Core::IEntity {
  ENGINE_COMPONENT(IECommonMouth)
 public:
  static constexpr float kShrinkSeconds = 0.25f;
  // The food sits this much in front of the mouth.
  static constexpr float kFoodDepth = 0.5f;

  // --- authored ---
  std::string eatingAudio;
  // The puff made at the mouth.
  std::shared_ptr<engine::Prefab> eatingEffect;
  engine::Vector2 petMouthPos;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void PlayEatingEffect(engine::Color color);
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Vector3 MouthPoint() const;
};

}  // namespace Game::Hospital