#pragma once
// Food: piles onto other food when it has a sliced look, is what mouths open
// for, carries the colour it is eaten with and the eaters it suits, and is
// cooked by heat through raw, cooking, cooked and burned, darkening as it goes.
#include <memory>

#include "objects/EatableState.h"
#include "objects/IOStack.h"

namespace Game::inline Objects {

class IOEatable : public IOStack {
  ENGINE_COMPONENT(IOEatable)
 public:
  // Who may eat it (flags).
  enum EaterType { None = 0, Character = 1, PetCharacter = 2, ToyCharacter = 4 };
  // Seconds of heat per cooking step.
  static constexpr float kCookingInterval = 1.4f;
  // How much the food darkens at the burned end.
  static constexpr float kBurnDarkening = 0.55f;

  // --- authored ---
  engine::Color eatableColor = engine::Color::white();
  // Shows the food; tinted while cooking, given the sliced look when piled.
  engine::Ref<engine::SpriteRenderer> eatableRenderer;
  // The sliced look; food without one does not pile.
  std::shared_ptr<engine::Sprite> cuttingSprite;
  // Glasses may take it (a drink ingredient).
  bool handleByGlass = false;
  int canBeEatenBy = Character | PetCharacter;

  // --- state ---
  int eatableState = EatableState::Raw;
  engine::RoutineHandle prepareCoroutine;
  // Cooked through to burned: heat does nothing more.
  bool isCooked = false;

  engine::Color EatableColor() const { return eatableColor; }
  bool CanEat(EaterType eater) const { return (canBeEatenBy & eater) != 0; }

  void Init() override;
  // Food on food: merges first, then piles when the dropped food has a sliced look.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;

  // Heat on: (re)starts cooking from the state reached. Heat off: stops it.
  void StartPreparing();
  void StopPreparing();
  // Sets the state and darkens the food to match it.
  void UpdateEatableState(int state);
  // Both foods take their sliced look (with a puff when the room has one).
  void StackEatableItems(IOEatable* other);
  void ChangeSpriteOnStacked();
  // The colliders take the size of the shown sprite.
  void SetColliderSize();
  engine::RoutineHandle ChangeSpriteOnStackedWithDelay(float delay);

  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine PrepareRoutine();
  engine::Routine SlicedLookAfter(float delay);
};

}  // namespace Game::Objects