#pragma once
// Foam or water on a pet: a fixed object under the pet whose particle systems
// start one after another and stop one after another when it is cleaned (by
// a towel or the dryer). Water washes off any foam on the same pet first.
#include <string>
#include <vector>

#include "characters/wearables/wear/ILiquidEffect.h"
#include "engine/core/Math.h"
#include "objects/IOSimple.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Hospital {

enum class LiquidEffectType { Foam = 0, Water = 1 };

class IOLiquidEffectHandler : public IOSimple, public ILiquidEffect {
  ENGINE_COMPONENT(IOLiquidEffectHandler)
 public:
  // Seconds between two systems starting, and between two stopping.
  static constexpr float kStartInterval = 3.0f;
  static constexpr float kCleanInterval = 0.5f;

  // --- authored ---
  // Started in this order; empty entries are skipped.
  std::vector<engine::Ref<engine::ParticleSystem>> liquidParticleSystems;
  LiquidEffectType liquidEffectType = LiquidEffectType::Foam;

  bool IsStarting() const { return _liquidCoroutine.IsRunning(); }

  // A copy of the template `guid` made under `pet` at its origin and joined
  // to the pet's room; null when the template cannot be made.
  static IOLiquidEffectHandler* CreateOn(Core::IEntity* pet, const std::string& guid);
  // The first effect on `pet` (of `type`, when given).
  static IOLiquidEffectHandler* FindOn(Core::IEntity* pet);
  static IOLiquidEffectHandler* FindOn(Core::IEntity* pet, LiquidEffectType type);

  void Init() override;
  // Every particle system under it starts in `color`.
  void ChangeColor(engine::Color color);
  void StartEffect();
  // Stops the systems still waiting to start; those playing go on.
  void StopEffect();
  void CleanLiquidEffect();
  // Cleans every foam effect on the same pet.
  void CleanFoamIfExist();
  // Gone after `seconds` of real time.
  void DestroyWithDelay(float seconds);
  void Clean() override { CleanLiquidEffect(); }
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine StartRoutine();
  engine::Routine CleanRoutine();
  engine::Routine DestroyAfter(float seconds);
  engine::RoutineHandle _liquidCoroutine;
  engine::RoutineHandle cleanCoroutine_;
};

}  // namespace Game::Hospital