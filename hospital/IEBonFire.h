#pragma once
// A bonfire. A tap lights it or puts it out (unless it always burns); while
// it burns it takes logs, and each log makes the flames flare up for a few
// seconds.
#include <string>

#include "core/IObject.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Hospital {

class IEBonFire : public Core::IObject {
  ENGINE_COMPONENT(IEBonFire)
 public:
  static constexpr float kFlareTime = 3.0f;

  // --- authored ---
  // The flames; their scene object is what burns or not.
  engine::Ref<engine::ParticleSystem> particleEffect;
  std::string fireSound;
  // Flame start sizes: while a log flares, and otherwise.
  float fireEmmissionRate = 0.6f;
  float defaultFireEmmissionRate = 0.3f;
  bool alwaysOn = false;

  bool IsBurning() const;
  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Flare();
  engine::RoutineHandle flare_;
};

}  // namespace Game::Hospital
