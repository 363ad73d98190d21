#pragma once
// Removes its scene object a while after it starts (effects and other
// leftovers that should not stay in a room for good).
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Game::inline Hospital {

class SelfDestroyer : public engine::Component {
  ENGINE_COMPONENT(SelfDestroyer)
 public:
  // Seconds.
  float destroyTime = 60;

  void Start() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine DestroyLater();
};

}  // namespace Game::Hospital
