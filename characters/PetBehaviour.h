#pragma once
// A pet (kind 529): sits on floors, chairs, counters, trampolines and heads,
// sleeps in beds. Pets have no head offset (headTransform stays null).
#include <functional>
#include <string>
#include <vector>

#include "characters/PaletteObject.h"
#include "core/IStateManagerDelegate.h"

namespace Game {

class PetBehaviour : public PaletteObject, public Core::IStateManagerDelegate {
  ENGINE_COMPONENT(PetBehaviour)
 public:
  // --- feeding from a plate ---
  // 0 dog, 1 cat (picks the eating sound).
  int petType = 0;
  // Run at the end of every pick-up (a plate forgets its pet through it).
  std::function<void()> onSelected;
  bool IsEating() const { return isEating_; }
  // The pet eats where it stands; the next pick-up ends it.
  void StartEating();
  void OnSelected() override;

  void Init() override;
  Kind FurnitureKind() const override { return Kind::Pet; }
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  std::vector<std::string> GetStates() override;
  Core::IState* AddStateComponent(engine::SceneObject* stateObject) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool isEating_ = false;
};

}  // namespace Game
