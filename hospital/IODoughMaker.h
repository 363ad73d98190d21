#pragma once
// The mixing bowl (kind 78): oil, water and flour are poured in (an egg may
// be dropped in too), then the beater mixes them for a while, which may be
// done in several goes, into a dough that sits in the bowl until the child
// takes it out. The first dough ever made shows a hint about rolling it.
#include <string>

#include "core/IEntity.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Core {
class IObject;
}

namespace Game::inline Hospital {

class IODoughMaker : public Core::IEntity {
  ENGINE_COMPONENT(IODoughMaker)
 public:
  // Seconds of beating that make a dough.
  static constexpr float kMixSeconds = 2.0f;
  // Growth of the poured flour and water per second (about 2.9 s in all).
  static constexpr float kGrowRate = 0.35f;
  static constexpr float kHintDelay = 1.0f;
  static constexpr const char* kHintShownKey = "PizzaBaseThoughtBubble";

  // --- state ---
  bool _isOil = false;
  bool _isWater = false;
  bool _isFlour = false;
  bool _isMixed = false;

  // --- authored ---
  engine::Ref<engine::SpriteRenderer> flourSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> waterSpriteRenderer;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> poofEffect;
  // GUID of the dough made.
  std::string doughPrefab;
  engine::Vector3 doughSpawnPosition;
  engine::Vector3 eggPosition;

  // --- state ---
  float _mixedAmount = 0;
  engine::Ref<Core::IObject> _dough;
  engine::Ref<Core::IObject> _egg;

  // --- authored ---
  // Shown once per installation, after the first dough.
  engine::Ref<engine::SceneObject> thoughtBubble;

  Core::IObject* Dough() const { return _dough.get(); }
  Core::IObject* Egg() const { return _egg.get(); }
  bool IsMixing() const { return _doughMixingCoroutine.IsRunning(); }

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  // Pouring bottles hand themselves over through the hover calls.
  bool OnHoverEnterInteractee(Core::IObject* interactee) override;
  void OnHoverInteracteeExit(Core::IObject* interactee) override;
  // A tool came over the bowl (by its merge id).
  void SetIngredients(Core::IEntity* tool);
  // That tool left: its routine stops.
  void StopMixing(Core::IEntity* tool);
  void ShowThoughtBubble();
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine StartMixing();
  engine::Routine ScaleObject(engine::Ref<engine::SpriteRenderer> renderer);
  engine::Routine ThoughtBubbleLater();
  void MakeDough();
  engine::RoutineHandle _doughMixingCoroutine;
  engine::RoutineHandle _waterCoroutine;
  engine::RoutineHandle _flourCoroutine;
  // Set from the beater's arrival until it leaves (or the dough is made),
  // even when the routine ended early for want of an ingredient.
  bool mixingStarted_ = false;
};

}  // namespace Game::Hospital