#pragma once
// A target that plays its hit reaction when a shot lands on it.
#include "core/IObject.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Props {

class IOTargetPractice : public Core::IObject {
  ENGINE_COMPONENT(IOTargetPractice)
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> hitVfx;

  void Init() override;
  void GetHit();
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props