#pragma once
// A glass: filled under a dispenser or by a bottle, drunk from at a mouth,
// and it takes a topping (a scoop, a fruit) on its rim, on which further
// toppings pile. While it is held its opening decides what it is over.
#include "objects/IOLiquidFiller.h"

namespace Game::inline Objects {

class IOEatable;

class IOGlass : public IOLiquidFiller {
  ENGINE_COMPONENT(IOGlass)
 public:
  // Seconds at a mouth before the topping is eaten.
  static constexpr float kEatDelay = 0.1f;

  // --- authored ---
  // The opening; the hover shape while held.
  engine::Ref<engine::Collider2D> openCollider;
  bool fillAtStart = false;
  // Height (local units) at which the first topping's bottom rests.
  float stackLine = 0;

  // --- state ---
  engine::Ref<IOEatable> child;
  bool isIceCreamAdded = false;
  engine::RoutineHandle destroyCoroutine;
  engine::Vector2 defaultColliderSize;
  engine::Vector2 defaultColliderOffset;

  void Init() override;
  // A topping: the first sits on the rim, later ones go to its pile.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  bool IsOverlapAABB(Core::IEntity* other) override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SetDefaultInteracteeCollider() override;
  void SetNewInteracteeCollider() override;
  void SerializeFields(engine::Fields& f) override;

  // The main box grows by a quarter of the topping's height.
  void AdjustCollider(Core::IObject* interactee);
  void ResetCollider();

 private:
  engine::Routine DestroyEatables();
};

}  // namespace Game::Objects